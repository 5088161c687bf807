#pragma once
// Learning the opponents' fleets: the option (section LEARNING of the
// settings file), the counts of the fleets seen (a file of their own beside
// the program, "Quillfen.fleets") and the draws the engine searches with.
//
// A fleet is counted when a game ends with the whole of it found: the last
// board read before the game-over screen shows all 21 ship cells as hit or
// sunk, or all but cells struck by the shot the engine gave for it, which sank
// the last ship (the game shows the round won at once, before the board can be
// read again). The counts are saved after each such game.

#include "engine/Board.h"
#include "engine/CellMask.h"
#include "engine/LearnedDraws.h"
#include "engine/LearnedFleets.h"

#include <memory>
#include <string>

// The counts file beside the running executable.
std::string LearnedFleetsPath();

enum class LearnedLoad { Ok, Missing, SetAside, Unreadable };

// Reads the counts. A damaged file, or one of another kind, is renamed to
// the same name with ".bad" (".bad2", ... when taken) and not read:
// SetAside, `out` left empty. Missing and Unreadable leave `out` empty too.
LearnedLoad LoadLearnedFleets(const std::string& path, LearnedFleets& out);
// Saves with the settings file's safe writer; false when it failed.
bool SaveLearnedFleets(const std::string& path, const LearnedFleets& learned);

class FleetLearning {
public:
    // Reads the option from `settingsPath` and the counts from `countsPath`.
    void Load(const std::string& settingsPath, const std::string& countsPath);

    // Takes one reading: remembers a board that shows the whole fleet and
    // counts it at the game-over screen that follows. shotArea: the cells
    // the engine's last shot on this board strikes, none when it has none.
    void Watch(const std::string& state, const Board& board, const CellMask& shotArea = CellMask());

    bool On() const { return m_on; }
    // Switches learning on or off and writes the option.
    void SetOn(bool on);
    // Clears the counts and saves the empty file.
    void Forget();

    int32_t Fleets() const { return m_learned.games; }
    // What the engine searches with: null while learning is off or fewer
    // than LearnedFleets::kMinGames fleets are counted.
    std::shared_ptr<const LearnedDraws> Draws() const { return m_draws; }

    // "Learned from N fleets", with a word when learning is off or too few
    // fleets are counted for them to be used, and, on the first call after
    // a damaged or foreign file was set aside, that it was.
    std::string Status();

private:
    void Renew();

    std::string m_settingsPath;
    std::string m_countsPath;
    bool m_on = false;
    LearnedFleets m_learned;
    std::shared_ptr<const LearnedDraws> m_draws;
    bool m_setAsideNotice = false;
    CellMask m_pending;  // a whole fleet read since the last game-over screen
    CellMask m_counted;  // the fleet counted last, until a board without it is read
};

// The program's one instance.
FleetLearning& TheFleetLearning();
