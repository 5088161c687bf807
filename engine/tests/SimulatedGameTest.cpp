#include <gtest/gtest.h>

#include "testsupport/SimulatedGame.h"

namespace {

// The opponent the benchmark plays against: its fleet and how the grid and
// the state show shots.
TEST(SimulatedGame, ShowsHitsSinkingsAndTheFleetAfloat)
{
    for (uint32_t seed : {1u, 2u, 99u}) {
        SimulatedGame game(seed);
        EXPECT_EQ(game.State(), std::string(13, '.') + "XXXXXXXX" + std::string(12, '.'));
        int afloatBefore = 6;
        for (int cell = 0; cell < kBoardCells; ++cell) {
            ASSERT_TRUE(game.Fire(cell));
            const std::string state = game.State();
            int afloat = 0;
            for (int p = 13; p <= 18; ++p) {
                afloat += state[p] == 'X' ? 1 : 0;
            }
            // A shot sinks at most one ship.
            EXPECT_TRUE(afloat == afloatBefore || afloat == afloatBefore - 1);
            afloatBefore = afloat;
        }
        EXPECT_TRUE(game.Over());
        EXPECT_EQ(game.Shots(), kBoardCells);
        EXPECT_FALSE(game.Fire(0));
        int shipCells = 0;
        for (const square& cell : game.Grid()) {
            EXPECT_NE(cell.hit, cell.miss);
            EXPECT_EQ(cell.hit, cell.sunk);
            shipCells += cell.hit ? 1 : 0;
        }
        EXPECT_EQ(shipCells, 21);
        EXPECT_EQ(game.State().substr(13, 6), "......");
    }
}

int OpenHits(const SimulatedGame& game)
{
    int open = 0;
    for (const square& cell : game.Grid()) {
        open += cell.IsOpenHit() ? 1 : 0;
    }
    return open;
}

TEST(SimulatedGame, SinkingDamagedShipsLeavesAtMostTheGivenNumberDamaged)
{
    for (uint32_t seed = 0; seed < 20; ++seed) {
        SimulatedGame oneLeft(seed);
        oneLeft.FireAtRandom(40);
        oneLeft.SinkDamagedShipsBeyond(1);
        // One damaged ship of at most five cells shows at most four open hits.
        EXPECT_LE(OpenHits(oneLeft), 4) << seed;

        SimulatedGame noneLeft(seed);
        noneLeft.FireAtRandom(40);
        noneLeft.SinkDamagedShipsBeyond(0);
        EXPECT_EQ(OpenHits(noneLeft), 0) << seed;
    }
}

} // namespace
