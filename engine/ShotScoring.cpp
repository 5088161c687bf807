#include "engine/ShotScoring.h"

#include "game/ScreenState.h"

using namespace element;

namespace {

int32_t ColumnSum(const CellCounts& count, int column)
{
    int32_t sum = 0;
    for (int r = 0; r < kBoardSide; ++r) {
        sum += count[r * kBoardSide + column];
    }
    return sum;
}

int32_t RowSum(const CellCounts& count, int row)
{
    int32_t sum = 0;
    for (int c = 0; c < kBoardSide; ++c) {
        sum += count[row * kBoardSide + c];
    }
    return sum;
}

// The score of cell i under the first rule that covers it; false when no rule
// gives it a score.
bool ScoreCell(const CellCounts& count, const ScoringRules& rules, int i, int32_t& score)
{
    const int row = i / kBoardSide;
    const int column = i % kBoardSide;
    if (rules.cross && i >= 10 && i <= 89) {
        score = count[i] + count[i - 10] + count[i + 10];
        if (column > 0) {
            score += count[i - 1];
        }
        if (column < kBoardSide - 1) {
            score += count[i + 1];
        }
        return true;
    }
    // The areas of the next two weapons run down the column from the cell,
    // which is what their limits on the index fit.
    if (rules.columnOfThree && i < 80) {
        score = count[i] + count[i + 10] + count[i + 20];
        return true;
    }
    if (rules.spacedFour && i < 40) {
        score = count[i] + count[i + 20] + count[i + 40] + count[i + 60];
        return true;
    }
    if (rules.fiveInRow && column <= 5) {
        score = count[i] + count[i + 1] + count[i + 2] + count[i + 3] + count[i + 4];
        return true;
    }
    if (rules.column) {
        score = ColumnSum(count, column);
        return true;
    }
    if (rules.row) {
        score = RowSum(count, row);
        return true;
    }
    if (rules.singleCell) {
        score = count[i];
        return true;
    }
    return false;
}

} // namespace

ScoringRules ScoringRules::For(const std::string& state, const Board& board)
{
    ScoringRules rules;
    bool weaponShown = false;
    for (int p = kFirstWeapon; p <= kLastWeapon; ++p) {
        weaponShown = weaponShown || IsShown(state, p);
    }
    // With the banner up and a cell already marked, the icons do not switch
    // area scoring on: cells are scored one by one.
    bool bannerWithMark = IsShown(state, kWeaponBanner) && AnyCell(board, [](const square& cell) { return cell.marked; });
    if (weaponShown && !bannerWithMark) {
        rules.cross = IsShown(state, kCrossWeapon);
        rules.columnOfThree = IsShown(state, kColumnOfThreeWeapon);
        rules.spacedFour = IsShown(state, kSpacedFourWeapon);
        rules.fiveInRow = IsShown(state, kFiveInRowWeapon);
        rules.column = IsShown(state, kColumnWeapon);
        rules.row = IsShown(state, kRowWeapon);
    }
    rules.singleCell = AnyCell(board, [](const square& cell) { return cell.hit || cell.sunk; });
    return rules;
}

CellMask ShotArea(const ScoringRules& rules, int i)
{
    // Scoring a table that counts 1 on a single cell tells whether the rule
    // that covers i takes that cell into its score.
    CellMask area = CellMask::Cell(i);
    CellCounts probe{};
    for (int cell = 0; cell < kBoardCells; ++cell) {
        probe[cell] = 1;
        int32_t score = 0;
        if (cell != i && ScoreCell(probe, rules, i, score) && score > 0) {
            area.Set(cell);
        }
        probe[cell] = 0;
    }
    return area;
}

int ChooseScoredCell(const CellCounts& count, const ScoringRules& rules)
{
    int chosen = -1;
    int32_t best = 0;
    for (int i = 0; i < kBoardCells; ++i) {
        int32_t score = 0;
        if (ScoreCell(count, rules, i, score) && score > best) {
            best = score;
            chosen = i;
        }
    }
    return chosen;
}
