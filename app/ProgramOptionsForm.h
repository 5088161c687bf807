#pragma once
// What the "Program options" dialog decides, apart from its controls: the
// values it shows, which controls are usable, how each click changes the
// values, the speed caption and the save on OK. The dialog moves its
// controls into Values() before each reaction and shows Values() and
// Enabled() after it.

#include "settings/ProgramSettings.h"

#include <cstdint>
#include <string>

// Which of the dependent controls can be used.
struct OptionsEnabled {
    bool soundFile = false;    // edit box 1040
    bool playButton = false;   // button 1036
    bool browseButton = false; // button 1037
    bool playTimeList = false; // list 1041

    bool operator==(const OptionsEnabled& o) const
    {
        return soundFile == o.soundFile && playButton == o.playButton && browseButton == o.browseButton &&
               playTimeList == o.playTimeList;
    }
};

// The play-time list's entries, in the order of the playTime index.
constexpr int32_t kPlayTimeEntries = 7;
constexpr int32_t kNeverStop = 6;
extern const char* const kPlayTimeNames[kPlayTimeEntries];

constexpr int32_t kSlowestSpeed = 10;
constexpr int32_t kFastestSpeed = 1;

// Group box 1001's caption for a slider position.
std::string SpeedCaption(int32_t position);

class ProgramOptionsForm {
public:
    // The values in force (ProgramSettings). A play speed outside 1..10 is
    // repaired to 4 in ProgramSettings itself, the only change the dialog
    // makes in memory.
    void Open();

    // The dialog's members: check boxes, sound file, slider position
    // (playSpeed) and list selection (playTime, -1 for none).
    ProgramSettingsRecord& Values() { return m_values; }
    const ProgramSettingsRecord& Values() const { return m_values; }
    OptionsEnabled Enabled() const;
    std::string Caption() const { return SpeedCaption(m_values.playSpeed); }

    // "Always play again" was clicked; Values() holds the box's new state.
    // Clearing it selects "Never Stop": a time limit needs play again.
    void AlwaysPlayAgainClicked(bool wasSet);
    // A play-time entry was chosen: a limit only makes sense with play again.
    void PlayTimeSelected();
    // "Default": the defaults, shown but not saved.
    void ApplyDefaults();

    // OK: all eight settings written in one step. False when the file could
    // not be written; it then holds what it held before.
    bool Save() const;

private:
    ProgramSettingsRecord m_values;
};

// The text shown when OK could not save the settings to path.
std::string SaveFailedMessage(const std::string& path);
