#include "sim/SimulatorOptions.h"

#include <gtest/gtest.h>

using namespace sim;

TEST(SimulatorOptionsTest, EveryOptionIsRead)
{
    SimulatorOptions o;
    std::string error;
    ASSERT_TRUE(ParseSimulatorOptions({"--seed", "4000000000", "--games", "5", "--speed", "10", "--disturbances",
                                       "weapons", "--zoomed", "--wrong-size", "--log", "C:\\a b\\log.jsonl",
                                       "--at", "-10,20", "--scale", "1.25", "--fleets", "no-touch"},
                                      o, error))
        << error;
    EXPECT_EQ(o.game.seed, 4000000000u);
    EXPECT_EQ(o.game.games, 5);
    EXPECT_EQ(o.game.speed, 10);
    EXPECT_EQ(o.game.disturbances, uint32_t(kSpecialWeapons));
    EXPECT_TRUE(o.zoomed);
    EXPECT_TRUE(o.wrongSize);
    EXPECT_EQ(o.logPath, "C:\\a b\\log.jsonl");
    EXPECT_EQ(o.windowX, -10);
    EXPECT_EQ(o.windowY, 20);
    EXPECT_DOUBLE_EQ(o.scale, 1.25);
    EXPECT_EQ(o.game.population, Population::NoTouch);
}

TEST(SimulatorOptionsTest, NothingGivenMeansTheDefaults)
{
    SimulatorOptions o;
    std::string error;
    ASSERT_TRUE(ParseSimulatorOptions({}, o, error));
    EXPECT_EQ(o.game.seed, 1u);
    EXPECT_EQ(o.game.games, 3);
    EXPECT_EQ(o.game.disturbances, uint32_t(kAllDisturbances));
    EXPECT_FALSE(o.zoomed);
    EXPECT_TRUE(o.logPath.empty());
    EXPECT_DOUBLE_EQ(o.scale, 1.0);
    EXPECT_EQ(o.game.population, Population::Uniform);
}

TEST(SimulatorOptionsTest, BadCommandLinesAreRefusedWithAReason)
{
    const std::vector<std::vector<std::string>> bad = {
        {"--speed", "0"}, {"--speed", "11"}, {"--seed", "-1"}, {"--games", "x"}, {"--games"},
        {"--disturbances", "storms"}, {"--at", "10"}, {"--colour", "red"}, {"stray"},
        {"--scale", "0"}, {"--scale", "1.5x"}, {"--scale", "-1.5"}, {"--scale", "9"}, {"--fleets", "edges"},
    };
    for (const auto& arguments : bad) {
        SimulatorOptions o;
        std::string error;
        EXPECT_FALSE(ParseSimulatorOptions(arguments, o, error)) << arguments[0];
        EXPECT_FALSE(error.empty());
    }
}
