#include "engine/LearnedFleets.h"

#include <sstream>

namespace {

constexpr const char* kHeader = "Keelmate learned fleets 1";
constexpr int kFleetCells = 21;

int CellCount(const CellMask& cells)
{
    int count = 0;
    ForEachCell(cells, [&](int) { ++count; });
    return count;
}

// Places the ships not used yet, each time on the lowest cell left, which must
// be the top or left end of one of them.
bool SplitFrom(const CellMask& left, std::array<bool, kFleetSize>& used, std::array<int, kFleetSize>& placementOf)
{
    if (!left.Any()) {
        return true;
    }
    int first = -1;
    ForEachCell(left, [&](int cell) { first = first < 0 ? cell : first; });
    for (int ship = 0; ship < kFleetSize; ++ship) {
        if (used[size_t(ship)]) {
            continue;
        }
        const ShipPlacements& placements = ShipPlacements::ForLength(kFleet[ship].length);
        for (int o = 0; o < 2; ++o) {
            const int index = first * 2 + o;
            const CellMask& placement = placements.ByDraw()[index];
            if (placement.Intersects(kOffGrid) || Without(placement, left).Any()) {
                continue;
            }
            used[size_t(ship)] = true;
            placementOf[size_t(ship)] = index;
            if (SplitFrom(Without(left, placement), used, placementOf)) {
                return true;
            }
            used[size_t(ship)] = false;
        }
    }
    return false;
}

} // namespace

bool SplitIntoFleet(const CellMask& cells, std::array<int, kFleetSize>& placementOf)
{
    if (CellCount(cells) != kFleetCells || Without(cells, CellMask{~uint64_t{0}, (uint64_t{1} << 36) - 1}).Any()) {
        return false;
    }
    std::array<bool, kFleetSize> used{};
    return SplitFrom(cells, used, placementOf);
}

bool ShipsApart(const CellMask& cells)
{
    CellMask seen;
    int groups = 0;
    ForEachCell(cells, [&](int start) {
        if (seen.Has(start)) {
            return;
        }
        ++groups;
        int stack[kBoardCells];
        int size = 0;
        stack[size++] = start;
        seen.Set(start);
        while (size > 0) {
            const int cell = stack[--size];
            const int row = cell / kBoardSide, column = cell % kBoardSide;
            for (int dr = -1; dr <= 1; ++dr) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int r = row + dr, c = column + dc;
                    if (r < 0 || r >= kBoardSide || c < 0 || c >= kBoardSide) {
                        continue;
                    }
                    const int next = r * kBoardSide + c;
                    if (cells.Has(next) && !seen.Has(next)) {
                        seen.Set(next);
                        stack[size++] = next;
                    }
                }
            }
        }
    });
    return groups == kFleetSize;
}

bool LearnedFleets::CountFleet(const CellMask& shipCells)
{
    std::array<int, kFleetSize> placementOf{};
    if (!SplitIntoFleet(shipCells, placementOf)) {
        return false;
    }
    for (int ship = 0; ship < kFleetSize; ++ship) {
        ++At(kFleet[ship].length, placementOf[size_t(ship)]);
    }
    ++games;
    apartGames += ShipsApart(shipCells) ? 1 : 0;
    return true;
}

bool LearnedFleets::CountBoard(const Board& board)
{
    if (board.size() != static_cast<size_t>(kBoardCells)) {
        return false;
    }
    CellMask cells;
    for (int i = 0; i < kBoardCells; ++i) {
        if (board[size_t(i)].hit || board[size_t(i)].sunk) {
            cells.Set(i);
        }
    }
    return CountFleet(cells);
}

std::string LearnedFleetsToText(const LearnedFleets& learned)
{
    std::ostringstream text;
    text << kHeader << "\n";
    text << "games " << learned.games << "\n";
    text << "apart " << learned.apartGames << "\n";
    for (int length = LearnedFleets::kMinLength; length <= LearnedFleets::kMaxLength; ++length) {
        text << "length " << length;
        for (int placement = 0; placement < ShipPlacements::kDrawCount; ++placement) {
            text << ' ' << learned.At(length, placement);
        }
        text << "\n";
    }
    return text.str();
}

LearnedText ParseLearnedFleets(const std::string& text, LearnedFleets& out)
{
    std::istringstream in(text);
    std::string line;
    if (!std::getline(in, line)) {
        return LearnedText::Foreign;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    if (line != kHeader) {
        return LearnedText::Foreign;
    }
    LearnedFleets read;
    std::string word;
    if (!(in >> word >> read.games) || word != "games" || !(in >> word >> read.apartGames) || word != "apart") {
        return LearnedText::Damaged;
    }
    if (read.games < 0 || read.apartGames < 0 || read.apartGames > read.games) {
        return LearnedText::Damaged;
    }
    for (int length = LearnedFleets::kMinLength; length <= LearnedFleets::kMaxLength; ++length) {
        int shown = 0;
        if (!(in >> word >> shown) || word != "length" || shown != length) {
            return LearnedText::Damaged;
        }
        int64_t total = 0;
        for (int placement = 0; placement < ShipPlacements::kDrawCount; ++placement) {
            int32_t& count = read.At(length, placement);
            if (!(in >> count) || count < 0) {
                return LearnedText::Damaged;
            }
            const bool offGrid = ShipPlacements::ForLength(length).ByDraw()[placement].Intersects(kOffGrid);
            if (offGrid && count != 0) {
                return LearnedText::Damaged;
            }
            total += count;
        }
        // Every fleet has one ship of 5 and 2 cells, two of 4 and 3.
        const int64_t shipsOfLength = (length == 4 || length == 3) ? 2 : 1;
        if (total != shipsOfLength * read.games) {
            return LearnedText::Damaged;
        }
    }
    if (in >> word) {
        return LearnedText::Damaged;
    }
    out = read;
    return LearnedText::Ok;
}
