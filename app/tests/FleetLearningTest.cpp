#include "app/FleetLearning.h"

#include "engine/ShotScoring.h"
#include "testsupport/EngineTestSupport.h"
#include "settings/Config.h"
#include "testsupport/TempFolder.h"

#include <gtest/gtest.h>

namespace {

// A won game's last board: the whole fleet sunk, a few misses.
const std::vector<std::string> kWonBoard = {
    "SSSSS.o...", "o.........", "S.S.S.S.S.", "S.S.S.S.S.", "S.S.S.S...",
    "S.S.......", "....o.....", "..........", "..........", "..........",
};
// The same game a few shots earlier.
const std::vector<std::string> kGameInProgress = {
    "SSSSS.o...", "o.........", "S.S.S.X...", "S.S.S.....", "S.S.S.....",
    "S.S.......", "....o.....", "..........", "..........", "..........",
};

std::string StateWithGameOver(bool over)
{
    return over ? ScreenStateWith({element::kPlayAgain}) : BlankScreenState();
}

LearnedFleets SomeCounts()
{
    LearnedFleets learned;
    learned.CountBoard(BoardFromPicture(kWonBoard));
    learned.CountBoard(BoardFromPicture(kWonBoard));
    return learned;
}

TEST(LearnedFleetsFile, SavedCountsReadBackTheSame)
{
    TempFolder folder;
    const std::string path = folder.File("Quillfen.fleets");
    const LearnedFleets saved = SomeCounts();
    ASSERT_TRUE(SaveLearnedFleets(path, saved));
    LearnedFleets read;
    ASSERT_EQ(LoadLearnedFleets(path, read), LearnedLoad::Ok);
    EXPECT_EQ(read.games, 2);
    EXPECT_EQ(read.apartGames, 2);
    EXPECT_EQ(read.placements, saved.placements);
    EXPECT_EQ(LoadLearnedFleets(folder.File("none.fleets"), read), LearnedLoad::Missing);
    EXPECT_EQ(read.games, 0);
}

TEST(LearnedFleetsFile, DamagedOrForeignFilesAreSetAsideAndCountingStartsAfresh)
{
    const std::string good = LearnedFleetsToText(SomeCounts());
    std::string cut = good.substr(0, good.size() / 2);
    std::string wrongTotal = good;
    wrongTotal.replace(wrongTotal.find("games 2"), 7, "games 3");
    std::string negative = good;
    negative.replace(negative.rfind(" 0"), 2, " -1");
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"cut short", cut},
        {"counts that do not add up to the games", wrongTotal},
        {"a negative count", negative},
        {"trailing text", good + "more\n"},
        {"another program's file", "[GENERAL]\nPlaySpeed=4\n"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        folder.Write("Quillfen.fleets", c.text);
        folder.Write("Quillfen.fleets.bad", "an older damaged file");
        LearnedFleets read = SomeCounts();
        ASSERT_EQ(LoadLearnedFleets(folder.File("Quillfen.fleets"), read), LearnedLoad::SetAside);
        EXPECT_EQ(read.games, 0);
        EXPECT_FALSE(folder.Exists("Quillfen.fleets"));
        EXPECT_EQ(folder.Read("Quillfen.fleets.bad2"), c.text);
        EXPECT_EQ(folder.Read("Quillfen.fleets.bad"), "an older damaged file");
    }
}

TEST(FleetLearning, CountsAWholeFleetOnceAtTheGameOverAfterIt)
{
    TempFolder folder;
    FleetLearning learning;
    learning.Load(folder.File("Quillfen.ini"), folder.File("Quillfen.fleets"));
    const Board won = BoardFromPicture(kWonBoard);
    const Board inProgress = BoardFromPicture(kGameInProgress);

    learning.Watch(StateWithGameOver(false), inProgress);
    learning.Watch(StateWithGameOver(true), inProgress); // a game lost: nothing to count
    EXPECT_EQ(learning.Fleets(), 0);

    learning.Watch(StateWithGameOver(false), won);
    learning.Watch(StateWithGameOver(true), won);
    learning.Watch(StateWithGameOver(true), won);
    EXPECT_EQ(learning.Fleets(), 1);
    // The won board still on record on the screens after game over is the same game.
    learning.Watch(StateWithGameOver(false), won);
    learning.Watch(StateWithGameOver(true), won);
    EXPECT_EQ(learning.Fleets(), 1);
    // A new game against the same layout is counted again.
    learning.Watch(StateWithGameOver(false), inProgress);
    learning.Watch(StateWithGameOver(false), won);
    learning.Watch(StateWithGameOver(true), won);
    EXPECT_EQ(learning.Fleets(), 2);

    LearnedFleets saved;
    ASSERT_EQ(LoadLearnedFleets(folder.File("Quillfen.fleets"), saved), LearnedLoad::Ok);
    EXPECT_EQ(saved.games, 2);
}

TEST(FleetLearning, CountsTheFleetWhoseLastCellTheEngineFiredAt)
{
    TempFolder folder;
    FleetLearning learning;
    learning.Load(folder.File("Quillfen.ini"), folder.File("Quillfen.fleets"));
    std::vector<std::string> lastShot = kWonBoard;
    lastShot[5][0] = '.'; // the 4 in column 0 with one cell to find
    for (int row = 2; row <= 4; ++row) {
        lastShot[size_t(row)][0] = 'X';
    }
    const CellMask shotCell = CellMask::Cell(50);
    // The same board with the shot missing, then with the game going on.
    learning.Watch(StateWithGameOver(false), BoardFromPicture(lastShot), shotCell);
    std::vector<std::string> missed = lastShot;
    missed[5][0] = 'o';
    learning.Watch(StateWithGameOver(false), BoardFromPicture(missed), shotCell);
    learning.Watch(StateWithGameOver(true), BoardFromPicture(missed), shotCell);
    EXPECT_EQ(learning.Fleets(), 0);
    // A shot at the cell that is not the fleet's is no whole fleet either.
    learning.Watch(StateWithGameOver(false), BoardFromPicture(lastShot), CellMask::Cell(51));
    learning.Watch(StateWithGameOver(true), BoardFromPicture(lastShot), CellMask::Cell(51));
    EXPECT_EQ(learning.Fleets(), 0);

    learning.Watch(StateWithGameOver(false), BoardFromPicture(lastShot), shotCell);
    learning.Watch(StateWithGameOver(true), BoardFromPicture(lastShot), shotCell);
    EXPECT_EQ(learning.Fleets(), 1);
}

TEST(FleetLearning, CountsTheFleetAnAreaShotFinishedWhenOnlyOneChoiceOfItsCellsCompletesIt)
{
    // Every ship sunk but the 2, across (3, 8)-(3, 9), hit on (3, 9).
    const Board beforeShot = BoardFromPicture({
        "SSSSS.o...", "o.........", "S.S.S.S...", "S.S.S.S..X", "S.S.S.S...",
        "S.S.......", "....o.....", "..........", "..........", "..........",
    });
    ScoringRules spacedFour, columnOfThree, column;
    spacedFour.spacedFour = true;
    columnOfThree.columnOfThree = true;
    column.column = true;
    const struct {
        const char* name;
        CellMask area;
        int counted;
    } cases[] = {
        {"four cells two apart down column 8: none completes it", ShotArea(spacedFour, 8), 0},
        {"column 9: (2, 9) or (4, 9) would", ShotArea(column, 9), 0},
        {"three down column 8 from row 1: only (3, 8) does", ShotArea(columnOfThree, 18), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        FleetLearning learning;
        learning.Load(folder.File("Quillfen.ini"), folder.File("Quillfen.fleets"));
        learning.Watch(StateWithGameOver(false), beforeShot, c.area);
        learning.Watch(StateWithGameOver(true), beforeShot, c.area);
        EXPECT_EQ(learning.Fleets(), c.counted);
    }
}

TEST(FleetLearning, DrawsOnlyWithTheOptionOnAndEnoughFleets)
{
    TempFolder folder;
    LearnedFleets almost;
    for (int game = 1; game < LearnedFleets::kMinGames; ++game) {
        almost.CountBoard(BoardFromPicture(kWonBoard));
    }
    ASSERT_TRUE(SaveLearnedFleets(folder.File("Quillfen.fleets"), almost));
    FleetLearning learning;
    learning.Load(folder.File("Quillfen.ini"), folder.File("Quillfen.fleets"));
    EXPECT_FALSE(learning.On());
    EXPECT_EQ(learning.Status(), "Learned from 19 fleets (learning off)");

    learning.SetOn(true);
    EXPECT_EQ(CConfig(folder.File("Quillfen.ini")).GetInt("LEARNING", "LearnFleets:", 0), 1);
    EXPECT_EQ(learning.Draws(), nullptr);
    EXPECT_EQ(learning.Status(), "Learned from 19 fleets (used from 20)");

    learning.Watch(StateWithGameOver(false), BoardFromPicture(kWonBoard));
    learning.Watch(StateWithGameOver(true), BoardFromPicture(kWonBoard));
    EXPECT_NE(learning.Draws(), nullptr);
    EXPECT_EQ(learning.Status(), "Learned from 20 fleets");

    learning.SetOn(false);
    EXPECT_EQ(learning.Draws(), nullptr);
    learning.SetOn(true);
    learning.Forget();
    EXPECT_EQ(learning.Draws(), nullptr);
    EXPECT_EQ(learning.Status(), "Learned from 0 fleets (used from 20)");
    LearnedFleets saved;
    ASSERT_EQ(LoadLearnedFleets(folder.File("Quillfen.fleets"), saved), LearnedLoad::Ok);
    EXPECT_EQ(saved.games, 0);
}

TEST(FleetLearning, SaysOnceThatADamagedFileWasSetAside)
{
    TempFolder folder;
    folder.Write("Quillfen.fleets", "Keelmate learned fleets 1\ngames x\n");
    FleetLearning learning;
    learning.Load(folder.File("Quillfen.ini"), folder.File("Quillfen.fleets"));
    EXPECT_EQ(learning.Status(), "Learned from 0 fleets (learning off); a damaged file was set aside");
    EXPECT_EQ(learning.Status(), "Learned from 0 fleets (learning off)");
    EXPECT_TRUE(folder.Exists("Quillfen.fleets.bad"));
}

} // namespace
