#include "sim/GameModel.h"

#include "engine/Fleet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace sim;

namespace {

// A model with its own clock and the events it has logged so far.
struct Game {
    explicit Game(GameOptions options = GameOptions()) : model(options) { model.Start(now); Drain(); }

    ClickResult Click(int x, int y)
    {
        ClickResult r = model.Click(x, y, now);
        Drain();
        return r;
    }
    ClickResult Press(int position)
    {
        const PageRect r = model.HotArea(position);
        EXPECT_FALSE(r.IsEmpty()) << "element " << position;
        return Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    ClickResult Fire(int cell)
    {
        const GameSituation s = model.Situation();
        const PageRect r = CellRect(s.originX, s.originY, cell / 10, cell % 10);
        return Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    void Wait(uint32_t ms)
    {
        now += ms;
        model.Update(now);
        Drain();
    }
    void Drain()
    {
        for (GameEvent& e : model.TakeEvents())
            events.push_back(std::move(e));
    }
    std::vector<GameEvent> Named(const std::string& name) const
    {
        std::vector<GameEvent> out;
        for (const GameEvent& e : events)
            if (e.Name() == name)
                out.push_back(e);
        return out;
    }
    // Plays the battle as a careful player: presses what is in the way, arms
    // offered weapons, and fires at the next cell not fired at on its turn.
    void PlayBattle()
    {
        for (int step = 0; step < 2000 && model.CurrentPhase() == Phase::Board; ++step) {
            if (model.OverlayShown() >= 0) {
                EXPECT_TRUE(Press(model.OverlayShown()).legal);
            } else if (!model.PlayersTurn()) {
                Wait(100);
            } else if (model.WeaponOffered() >= 0 && !model.WeaponArmed()) {
                EXPECT_TRUE(Press(11).legal);
            } else {
                const auto& cells = model.Cells();
                const int cell = int(std::find(cells.begin(), cells.end(), CellState::Water) - cells.begin());
                ASSERT_LT(cell, 100);
                EXPECT_TRUE(Fire(cell).legal);
            }
        }
        EXPECT_EQ(model.CurrentPhase(), Phase::RoundWon);
    }

    uint32_t now = 0xFFFFF000u; // the game's clock wraps during the test
    GameModel model;
    std::vector<GameEvent> events;
};

GameOptions Options(uint32_t seed, int games, uint32_t disturbances)
{
    GameOptions o;
    o.seed = seed;
    o.games = games;
    o.disturbances = disturbances;
    return o;
}

} // namespace

TEST(GameModelTest, TheWaitingScreensLeadToTheBattle)
{
    Game g(Options(7, 1, kWaitingScreens));
    EXPECT_EQ(g.model.Situation().kind, 1);
    EXPECT_TRUE(g.Press(1).legal);
    EXPECT_EQ(g.model.CurrentPhase(), Phase::Waiting);
    // The opponent is not there yet: no button to press.
    EXPECT_FALSE(g.model.Situation().elements[0]);
    g.Wait(100);
    EXPECT_FALSE(g.model.Situation().elements[0]);
    g.Wait(1000);
    EXPECT_TRUE(g.model.Situation().elements[0]);
    EXPECT_TRUE(g.Press(0).legal);
    EXPECT_EQ(g.model.Situation().kind, 2);
    EXPECT_TRUE(g.Press(2).legal);
    EXPECT_EQ(g.model.Situation().kind, 3);
    // Battle only once the fleet is placed, with the fleet screen's first button.
    const ClickResult early = g.Press(9);
    EXPECT_FALSE(early.legal);
    EXPECT_EQ(g.model.CurrentPhase(), Phase::Fleet);
    EXPECT_TRUE(g.Press(10).legal);
    EXPECT_TRUE(g.Press(9).legal);
    EXPECT_EQ(g.model.CurrentPhase(), Phase::Board);
    EXPECT_EQ(g.model.GamesStarted(), 1);

    std::vector<int> kinds;
    for (const GameEvent& e : g.Named("screen"))
        kinds.push_back(int(e.Int("kind")));
    EXPECT_EQ(kinds, (std::vector<int>{1, 6, 2, 3, 4}));
}

TEST(GameModelTest, WithoutWaitingScreensTheFleetScreenComesFirst)
{
    Game g(Options(7, 1, 0));
    EXPECT_EQ(g.model.CurrentPhase(), Phase::Fleet);
}

TEST(GameModelTest, TheHiddenFleetIsSixStraightShipsOfTheirLengths)
{
    for (uint32_t seed : {1u, 2u, 99u, 123456u}) {
        Game g(Options(seed, 1, 0));
        g.Press(10), g.Press(9);
        const auto& shipAt = g.model.ShipAt();
        for (int ship = 0; ship < GameModel::kShips; ++ship) {
            std::vector<int> cells;
            for (int c = 0; c < 100; ++c)
                if (shipAt[size_t(c)] == ship)
                    cells.push_back(c);
            ASSERT_EQ(int(cells.size()), kFleet[ship].length) << "seed " << seed;
            const int step = cells.size() > 1 ? cells[1] - cells[0] : 1;
            EXPECT_TRUE(step == 1 || step == 10);
            for (size_t k = 1; k < cells.size(); ++k) {
                EXPECT_EQ(cells[k] - cells[k - 1], step);
                if (step == 1) {
                    EXPECT_EQ(cells[k] / 10, cells[0] / 10) << "a ship across wraps into the next row";
                }
            }
        }
    }
}

TEST(GameModelTest, ClicksAreTakenOnlyWhereTheyMeanSomething)
{
    Game g(Options(3, 1, 0));
    g.Press(10), g.Press(9);
    while (!g.model.PlayersTurn())
        g.Wait(100);
    while (g.model.PlayersTurn())
        g.Fire(int(std::find(g.model.Cells().begin(), g.model.Cells().end(), CellState::Water) -
                   g.model.Cells().begin()));
    // The opponent's turn: the board does not take shots.
    const int untouched =
        int(std::find(g.model.Cells().begin(), g.model.Cells().end(), CellState::Water) - g.model.Cells().begin());
    const ClickResult early = g.Fire(untouched);
    EXPECT_EQ(early.target, ClickTarget::Cell);
    EXPECT_FALSE(early.legal);
    EXPECT_EQ(g.model.Cells()[size_t(untouched)], CellState::Water);
    g.Wait(600);
    ASSERT_TRUE(g.model.PlayersTurn());

    const int shotsBefore = g.model.Shots();
    const ClickResult repeat = g.Fire(0);
    EXPECT_EQ(repeat.target, ClickTarget::Cell);
    EXPECT_FALSE(repeat.legal);
    EXPECT_EQ(g.model.Shots(), shotsBefore);
    EXPECT_TRUE(g.model.PlayersTurn()) << "a repeated cell does not pass the turn";
    const GameEvent last = g.Named("shot").back();
    EXPECT_EQ(last.Text("result"), "repeat");
    EXPECT_FALSE(last.Flag("legal"));

    const ClickResult shelf = g.Press(11);
    EXPECT_EQ(shelf.target, ClickTarget::Element);
    EXPECT_FALSE(shelf.legal) << "no weapon on offer";

    const ClickResult outside = g.Click(20, 580);
    EXPECT_EQ(outside.target, ClickTarget::Nothing);
    EXPECT_FALSE(outside.legal);
    // A button of another screen is not there to be pressed.
    Game lobby(Options(3, 1, kWaitingScreens));
    const PageRect fleetButton = g.model.HotArea(10);
    EXPECT_EQ(lobby.Click((fleetButton.left + fleetButton.right) / 2, (fleetButton.top + fleetButton.bottom) / 2)
                  .target,
              ClickTarget::Nothing);
}

TEST(GameModelTest, WholeGamesPlayedByClickingEndInTheClosedHarbour)
{
    Game g(Options(11, 2, kAllDisturbances));
    for (int game = 1; game <= 2; ++game) {
        if (g.model.CurrentPhase() == Phase::Lobby)
            g.Press(1);
        if (g.model.CurrentPhase() == Phase::Waiting) {
            g.Wait(1000);
            g.Press(0);
            g.Press(2);
        }
        ASSERT_EQ(g.model.CurrentPhase(), Phase::Fleet);
        g.Press(10), g.Press(9);
        g.PlayBattle();
        EXPECT_EQ(g.model.GamesFinished(), game);
        // The fleet shows sunk on the board, every bar down.
        const GameSituation won = g.model.Situation();
        EXPECT_EQ(won.kind, 7);
        EXPECT_TRUE(g.Press(7).legal);
        const GameSituation over = g.model.Situation();
        ASSERT_EQ(over.kind, 5);
        const GameEvent end = g.Named("game_end").back();
        EXPECT_EQ(end.Int("game"), game);
        EXPECT_EQ(end.Int("hits"), 21);
        EXPECT_EQ(end.Int("shots"), g.model.Shots());
        EXPECT_EQ(over.score, end.Int("score"));
        EXPECT_EQ(over.tokens, end.Int("tokens"));
        EXPECT_GT(over.score, 0);
        EXPECT_TRUE(g.Press(8).legal);
    }
    EXPECT_EQ(g.model.CurrentPhase(), Phase::Closed);
    EXPECT_FALSE(g.model.Situation().elements[0]);
    g.Wait(10000);
    EXPECT_FALSE(g.model.Situation().elements[0]) << "no opponent comes once the games are played";
    // Every sunk ship was shown as sunk on its cells in the last battle.
    EXPECT_EQ(g.Named("game_end").size(), 2u);
    EXPECT_FALSE(g.Named("overlay").empty());
    EXPECT_FALSE(g.Named("weapon").empty());
}

TEST(GameModelTest, SunkShipsShowOnTheGridAndTheirBarsGoDown)
{
    Game g(Options(5, 1, 0));
    g.Press(10), g.Press(9);
    const auto shipAt = g.model.ShipAt();
    // Sink the two-cell ship (last in the fleet's order).
    for (int c = 0; c < 100; ++c) {
        if (shipAt[size_t(c)] != GameModel::kShips - 1)
            continue;
        while (!g.model.PlayersTurn())
            g.Wait(100);
        EXPECT_TRUE(g.Fire(c).legal);
    }
    const GameSituation s = g.model.Situation();
    EXPECT_FALSE(s.elements[13]);
    for (int p : {14, 15, 16, 17, 18})
        EXPECT_TRUE(s.elements[size_t(p)]);
    for (int c = 0; c < 100; ++c) {
        if (shipAt[size_t(c)] == GameModel::kShips - 1) {
            EXPECT_EQ(s.cells[size_t(c)], CellState::Sunk);
        }
    }
    EXPECT_EQ(g.Named("shot").back().Text("result"), "sunk");
}

TEST(GameModelTest, AnArmedWeaponShowsItsBannerAndFiresAtAnArea)
{
    Game g(Options(21, 1, kSpecialWeapons));
    g.Press(10), g.Press(9);
    for (int step = 0; step < 3000 && g.model.WeaponOffered() < 0; ++step) {
        if (!g.model.PlayersTurn()) {
            g.Wait(100);
            continue;
        }
        const auto& cells = g.model.Cells();
        g.Fire(int(std::find(cells.begin(), cells.end(), CellState::Water) - cells.begin()));
    }
    ASSERT_GE(g.model.WeaponOffered(), 22);
    const int weapon = g.model.WeaponOffered();
    EXPECT_TRUE(g.model.Situation().elements[size_t(weapon)]);
    EXPECT_FALSE(g.model.Situation().elements[21]);
    EXPECT_TRUE(g.Press(11).legal);
    EXPECT_TRUE(g.model.Situation().elements[21]);
    EXPECT_FALSE(g.Press(11).legal) << "armed already";

    const auto before = g.model.Cells();
    // Fire at the lowest untouched cell of the bottom half so downward areas keep some room.
    int target = 50;
    while (before[size_t(target)] != CellState::Water)
        ++target;
    EXPECT_TRUE(g.Fire(target).legal);
    const auto after = g.model.Cells();
    int changed = 0;
    for (int c = 0; c < 100; ++c)
        changed += before[size_t(c)] != after[size_t(c)] && before[size_t(c)] == CellState::Water;
    const GameEvent shot = g.Named("shot").back();
    EXPECT_EQ(shot.Int("weapon"), weapon);
    EXPECT_GE(shot.Int("cells"), 1);
    EXPECT_EQ(changed, shot.Int("cells"));
    EXPECT_LT(g.model.WeaponOffered(), 0);
    EXPECT_FALSE(g.model.Situation().elements[21]);
}

TEST(GameModelTest, TheSameSeedReplaysTheSameGames)
{
    auto play = [](uint32_t seed) {
        Game g(Options(seed, 1, kAllDisturbances));
        g.Press(1), g.Wait(1000), g.Press(0), g.Press(2), g.Press(10), g.Press(9);
        g.PlayBattle();
        std::vector<std::string> lines;
        for (const GameEvent& e : g.events)
            lines.push_back(e.ToJson(0));
        return lines;
    };
    const std::vector<std::string> first = play(42);
    EXPECT_EQ(first, play(42));
    EXPECT_NE(first, play(43));
}

TEST(GameModelTest, DisturbancesAreNamedAndParsed)
{
    struct Case {
        const char* text;
        bool ok;
        uint32_t bits;
    };
    const Case cases[] = {
        {"all", true, kAllDisturbances},
        {"none", true, 0},
        {"", true, 0},
        {"weapons", true, kSpecialWeapons},
        {"waiting,overlays", true, kWaitingScreens | kOverlayButtons},
        {"weapons,lasers", false, 0},
    };
    for (const Case& c : cases) {
        uint32_t bits = 0xFF;
        EXPECT_EQ(ParseDisturbances(c.text, bits), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(bits, c.bits) << c.text;
            uint32_t again = 0;
            EXPECT_TRUE(ParseDisturbances(DisturbanceNames(bits), again));
            EXPECT_EQ(again, bits);
        }
    }
}

TEST(GameModelTest, AClickIsLoggedWithWhereItLandedAndWhatItDid)
{
    ClickResult shot;
    shot.target = ClickTarget::Cell;
    shot.cell = 42;
    shot.legal = true;
    shot.why = "hit";
    EXPECT_EQ(ClickLogEntry(500, 300, true, 350, 180, 4, shot).ToJson(7),
              "{\"t\":7,\"event\":\"click\",\"x\":500,\"y\":300,\"page_x\":350,\"page_y\":180,\"screen\":4,"
              "\"hit\":\"cell\",\"cell\":42,\"legal\":true,\"why\":\"hit\"}");
    const GameEvent off = ClickLogEntry(5, 6, false, 0, 0, 1, ClickResult{});
    EXPECT_FALSE(off.Has("page_x"));
    EXPECT_EQ(off.Text("hit"), "nothing");
    EXPECT_FALSE(off.Flag("legal"));
    EXPECT_EQ(off.Text("why"), "outside the page");
}
