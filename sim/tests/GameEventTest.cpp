#include "sim/GameEvent.h"
#include "sim/EventLog.h"

#include <gtest/gtest.h>

#include "testsupport/TempFolder.h"

#include <sstream>

using namespace sim;

TEST(GameEventTest, FieldsAreWrittenInOrderAsOneJsonLine)
{
    GameEvent e("click");
    e.Add("x", 12).Add("legal", false).Add("hit", "cell").Add("big", int64_t(-5000000000));
    EXPECT_EQ(e.ToJson(1500), "{\"t\":1500,\"event\":\"click\",\"x\":12,\"legal\":false,\"hit\":\"cell\","
                              "\"big\":-5000000000}");
    EXPECT_EQ(e.Int("x"), 12);
    EXPECT_FALSE(e.Flag("legal"));
    EXPECT_EQ(e.Text("hit"), "cell");
    EXPECT_EQ(e.Int("hit"), 0) << "a text is no number";
    EXPECT_FALSE(e.Has("y"));
}

TEST(GameEventTest, TextsAreEscaped)
{
    EXPECT_EQ(JsonQuoted("a\"b\\c\nd\te"), "\"a\\\"b\\\\c\\nd\\te\"");
    EXPECT_EQ(JsonQuoted(std::string("\x01", 1)), "\"\\u0001\"");
    EXPECT_EQ(JsonQuoted("C:\\log"), "\"C:\\\\log\"");
}

TEST(EventLogTest, EachEventIsOneLineStampedFromTheOpening)
{
    TempFolder folder;
    const std::string path = folder.File("events.jsonl");
    {
        EventLog log;
        ASSERT_TRUE(log.Open(path, 0xFFFFFF00u));
        log.Write(GameEvent("start").Add("seed", 5), 0xFFFFFF00u);
        log.Write({GameEvent("screen").Add("kind", 4), GameEvent("exit")}, 0x00000100u); // across the wrap
    }
    std::istringstream in(folder.Read("events.jsonl"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"{\"t\":0,\"event\":\"start\",\"seed\":5}",
                                               "{\"t\":512,\"event\":\"screen\",\"kind\":4}",
                                               "{\"t\":512,\"event\":\"exit\"}"}));
}

TEST(EventLogTest, WithoutAPathNothingIsWrittenAndABadPathIsRefused)
{
    EventLog quiet;
    EXPECT_TRUE(quiet.Open("", 0));
    EXPECT_FALSE(quiet.IsOpen());
    quiet.Write(GameEvent("start"), 1);
    EventLog bad;
    TempFolder folder;
    EXPECT_FALSE(bad.Open(folder.File("missing") + "/log.jsonl", 0));
}
