#include "platform/SettledCopy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A screen that shows one frame per copy, in turn; the result is the frame
// stored last.
struct Frames {
    std::vector<std::string> shown;
    size_t copies = 0;
    std::string scratch, result;
    int failAtCopy = -1; // this copy (0-based) fails

    bool Run(bool severalRequests)
    {
        return CopySettled(
            severalRequests,
            [&] {
                if (int(copies) == failAtCopy)
                    return false;
                scratch = shown[std::min(copies, shown.size() - 1)];
                ++copies;
                return true;
            },
            [&](bool compare) {
                const bool same = scratch == result;
                result = scratch;
                return compare && same;
            });
    }
};

} // namespace

TEST(SettledCopy, TakesTheFirstFrameTwoCopiesInARowAgreeOn)
{
    struct Case {
        const char* name;
        std::vector<std::string> shown;
        bool severalRequests;
        std::string taken;
        size_t copies;
    } cases[] = {
        {"one request is one moment", {"torn", "new"}, false, "torn", 1},
        {"a still screen: two copies", {"a", "a"}, true, "a", 2},
        {"a torn copy is made again", {"torn", "new", "new"}, true, "new", 3},
        {"settles on the last try", {"t1", "t2", "t3", "t3"}, true, "t3", 4},
        {"never settles: the last copy", {"f1", "f2", "f3", "f4", "f5"}, true, "f4", 1 + kSettleCopies},
    };
    for (const Case& c : cases) {
        Frames frames;
        frames.shown = c.shown;
        EXPECT_TRUE(frames.Run(c.severalRequests)) << c.name;
        EXPECT_EQ(frames.result, c.taken) << c.name;
        EXPECT_EQ(frames.copies, c.copies) << c.name;
    }
}

TEST(SettledCopy, AFailedCopyFailsTheGrab)
{
    for (int failAt : {0, 1, 2}) {
        Frames frames;
        frames.shown = {"torn", "new", "newer", "newest"};
        frames.failAtCopy = failAt;
        EXPECT_FALSE(frames.Run(true)) << "copy " << failAt;
    }
}
