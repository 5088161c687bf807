#include "app/StartupCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(StartupCheck, NamesTheFirstMissingResource)
{
    const std::vector<RequiredResource> required = {{"dialog", 102}, {"bitmap", 156}, {"bitmap", 158}};
    auto allBut = [](int absent) {
        return [absent](const RequiredResource& r) { return r.id != absent; };
    };
    EXPECT_EQ(FirstMissingResource(required, allBut(0)), nullptr);
    const RequiredResource* missing = FirstMissingResource(required, allBut(158));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->id, 158);
    EXPECT_EQ(MissingResourceMessage(*missing),
              "Keelmate cannot start: its bitmap resource 158 is missing. Please reinstall the program.");
    // Order counts: the dialog is named before the bitmaps.
    EXPECT_EQ(FirstMissingResource(required, [](const RequiredResource&) { return false; })->id, 102);
}

} // namespace
