#include "sim/GameEvent.h"

#include <gtest/gtest.h>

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
