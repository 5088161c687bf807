#include "sim/FleetPopulation.h"

#include "engine/CellMask.h"
#include "engine/Fleet.h"
#include "engine/LearnedFleets.h"

#include <gtest/gtest.h>

#include <set>

namespace sim {
namespace {

CellMask ShipCells(const std::array<int, 100>& map)
{
    CellMask cells;
    for (int i = 0; i < 100; ++i)
        if (map[size_t(i)] >= 0)
            cells.Set(i);
    return cells;
}

// Each ship index covers a straight line of its length.
bool ShipsStraight(const std::array<int, 100>& map)
{
    for (int ship = 0; ship < kFleetSize; ++ship) {
        std::vector<int> cells;
        for (int i = 0; i < 100; ++i)
            if (map[size_t(i)] == ship)
                cells.push_back(i);
        if (int(cells.size()) != kFleet[ship].length)
            return false;
        const int step = cells.size() > 1 ? cells[1] - cells[0] : 1;
        for (size_t k = 1; k < cells.size(); ++k)
            if (cells[k] - cells[k - 1] != step || (step == 1 && cells[k] / 10 != cells[0] / 10) || (step != 1 && step != 10))
                return false;
    }
    return true;
}

bool OnBorder(const std::array<int, 100>& map, int ship)
{
    for (int i = 0; i < 100; ++i)
        if (map[size_t(i)] == ship && (i / 10 == 0 || i / 10 == 9 || i % 10 == 0 || i % 10 == 9))
            return true;
    return false;
}

TEST(FleetPopulation, EveryPopulationDrawsWholeFleetsWithItsOwnHabit)
{
    constexpr int kFleets = 600;
    for (Population population : {Population::Uniform, Population::Edge, Population::NoTouch, Population::Favourite,
                                  Population::Mix}) {
        SCOPED_TRACE(PopulationName(population));
        RandomSequence random(3);
        int shipsOnBorder = 0, apart = 0;
        std::set<std::array<int, 100>> distinct;
        for (int fleet = 0; fleet < kFleets; ++fleet) {
            const std::array<int, 100> map = DrawFleet(population, random);
            ASSERT_TRUE(ShipsStraight(map));
            for (int ship = 0; ship < kFleetSize; ++ship)
                shipsOnBorder += OnBorder(map, ship) ? 1 : 0;
            apart += ShipsApart(ShipCells(map)) ? 1 : 0;
            distinct.insert(map);
        }
        const double borderShare = double(shipsOnBorder) / (kFleets * kFleetSize);
        const double apartShare = double(apart) / kFleets;
        switch (population) {
        case Population::Uniform:
            EXPECT_NEAR(borderShare, 0.5, 0.08);
            EXPECT_LT(apartShare, 0.15);
            EXPECT_EQ(distinct.size(), size_t(kFleets));
            break;
        case Population::Edge:
            EXPECT_NEAR(borderShare, 0.8, 0.03);
            break;
        case Population::NoTouch:
            EXPECT_EQ(apart, kFleets);
            break;
        case Population::Favourite:
            EXPECT_EQ(distinct.size(), 3u);
            break;
        case Population::Mix:
            // A quarter of the fleets are favourites, the rest all different.
            EXPECT_GT(distinct.size(), size_t(kFleets / 2));
            EXPECT_LT(distinct.size(), size_t(kFleets * 9 / 10));
            EXPECT_GT(apartShare, 0.25);
            break;
        }
    }
}

TEST(FleetPopulation, NamesRoundTripAndUnknownNamesAreRefused)
{
    for (const char* name : {"uniform", "edge", "no-touch", "favourite", "mix"}) {
        Population population = Population::Uniform;
        ASSERT_TRUE(ParsePopulation(name, population)) << name;
        EXPECT_STREQ(PopulationName(population), name);
    }
    Population population = Population::Edge;
    EXPECT_FALSE(ParsePopulation("edges", population));
    EXPECT_FALSE(ParsePopulation("", population));
    EXPECT_EQ(population, Population::Edge);
}

} // namespace
} // namespace sim
