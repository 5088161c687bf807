#include "app/FleetLearning.h"

#include "app/GameCounters.h"
#include "platform/Platform.h"
#include "settings/Config.h"
#include "settings/FileStore.h"

#include <cstdio>

namespace {

const char* const kSection = "LEARNING";
const char* const kKey = "LearnFleets:"; // in the style of the other keys: the file shows "LearnFleets:=1"

CellMask ShipCellsOf(const Board& board)
{
    CellMask cells;
    for (int i = 0; i < static_cast<int>(board.size()) && i < kBoardCells; ++i) {
        if (board[size_t(i)].hit || board[size_t(i)].sunk) {
            cells.Set(i);
        }
    }
    return cells;
}

// Renames the file to the first free name of path.bad, path.bad2, ...
bool SetAside(const std::string& path)
{
    for (int n = 1; n < 100; ++n) {
        const std::string aside = path + ".bad" + (n > 1 ? std::to_string(n) : std::string());
        std::string unused;
        if (ReadWholeFile(aside, unused) != FileRead::Missing) {
            continue;
        }
        return std::rename(NativePath(path).c_str(), NativePath(aside).c_str()) == 0;
    }
    return false;
}

} // namespace

std::string LearnedFleetsPath()
{
    const std::string settings = SettingsFilePath();
    return settings.substr(0, settings.size() - std::string("ini").size()) + "fleets";
}

LearnedLoad LoadLearnedFleets(const std::string& path, LearnedFleets& out)
{
    out = LearnedFleets();
    std::string text;
    switch (ReadWholeFile(path, text)) {
    case FileRead::Missing:
        return LearnedLoad::Missing;
    case FileRead::Failed:
        return LearnedLoad::Unreadable;
    case FileRead::Ok:
        break;
    }
    if (ParseLearnedFleets(text, out) == LearnedText::Ok) {
        return LearnedLoad::Ok;
    }
    // Kept for whoever wants to look at it; counting starts afresh.
    return SetAside(path) ? LearnedLoad::SetAside : LearnedLoad::Unreadable;
}

bool SaveLearnedFleets(const std::string& path, const LearnedFleets& learned)
{
    return WriteWholeFile(path, LearnedFleetsToText(learned));
}

void FleetLearning::Load(const std::string& settingsPath, const std::string& countsPath)
{
    m_settingsPath = settingsPath;
    m_countsPath = countsPath;
    m_on = CConfig(settingsPath).GetInt(kSection, kKey, 0) != 0;
    m_setAsideNotice = LoadLearnedFleets(countsPath, m_learned) == LearnedLoad::SetAside;
    Renew();
}

void FleetLearning::Watch(const std::string& state, const Board& board, const CellMask& shotArea)
{
    if (IsGameOver(state)) {
        if (m_pending.Any() && m_learned.CountFleet(m_pending)) {
            m_counted = m_pending;
            SaveLearnedFleets(m_countsPath, m_learned);
            Renew();
        }
        m_pending = CellMask();
        return;
    }
    if (board.empty()) {
        return;
    }
    CellMask cells = ShipCellsOf(board);
    std::array<int, kFleetSize> placements{};
    bool whole = SplitIntoFleet(cells, placements);
    // The shot may have struck any of the untouched cells of its area: the
    // fleet is whole when exactly one choice of them completes it.
    std::vector<int> open;
    ForEachCell(shotArea, [&](int cell) {
        if (cell < static_cast<int>(board.size()) && board[size_t(cell)].IsUntouched()) {
            open.push_back(cell);
        }
    });
    if (!whole && open.size() < 16) {
        int completions = 0;
        CellMask found;
        for (uint32_t struck = 1; struck < (1u << open.size()) && completions < 2; ++struck) {
            CellMask completed = cells;
            for (size_t k = 0; k < open.size(); ++k) {
                if (struck & (1u << k)) {
                    completed.Set(open[k]);
                }
            }
            if (SplitIntoFleet(completed, placements)) {
                ++completions;
                found = completed;
            }
        }
        whole = completions == 1;
        cells = found;
    }
    if (!whole) {
        m_pending = CellMask();
        m_counted = CellMask(); // a board of another game: its fleet may be counted again
    } else if (!(cells == m_counted)) {
        m_pending = cells;
    }
}

void FleetLearning::SetOn(bool on)
{
    m_on = on;
    CConfig(m_settingsPath).WriteInt(kSection, kKey, on ? 1 : 0);
    Renew();
}

void FleetLearning::Forget()
{
    m_learned = LearnedFleets();
    SaveLearnedFleets(m_countsPath, m_learned);
    Renew();
}

std::string FleetLearning::Status()
{
    std::string status = "Learned from " + std::to_string(m_learned.games) + " fleets";
    if (!m_on) {
        status += " (learning off)";
    } else if (!m_learned.Active()) {
        status += " (used from " + std::to_string(LearnedFleets::kMinGames) + ")";
    }
    if (m_setAsideNotice) {
        status += "; a damaged file was set aside";
        m_setAsideNotice = false;
    }
    return status;
}

void FleetLearning::Renew()
{
    m_draws = LearnedDrawsFor(m_learned, m_on);
}

FleetLearning& TheFleetLearning()
{
    static FleetLearning learning;
    return learning;
}
