// The process's own resource counts follow what it creates and frees, so a
// soak run can tell a leak from a steady program.

#include "ui/ResourceCounts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr int kCreated = 12;

TEST(ResourceCounts, GdiObjectsFollowCreationAndDeletion)
{
    const long long before = GdiObjectsInUse();
    std::vector<HGDIOBJ> objects;
    for (int i = 0; i < kCreated; ++i)
        objects.push_back(i % 2 ? HGDIOBJ(CreateSolidBrush(RGB(i, 0, 0))) : HGDIOBJ(CreateBitmap(4, 4, 1, 32, nullptr)));
    EXPECT_EQ(GdiObjectsInUse(), before + kCreated);
    for (HGDIOBJ object : objects)
        DeleteObject(object);
    EXPECT_EQ(GdiObjectsInUse(), before);
}

TEST(ResourceCounts, KernelHandlesFollowOpeningAndClosing)
{
    const long long before = KernelHandlesInUse();
    std::vector<HANDLE> events;
    for (int i = 0; i < kCreated; ++i)
        events.push_back(CreateEventA(nullptr, TRUE, FALSE, nullptr));
    EXPECT_EQ(KernelHandlesInUse(), before + kCreated);
    for (HANDLE event : events)
        CloseHandle(event);
    EXPECT_EQ(KernelHandlesInUse(), before);
}

TEST(ResourceCounts, UserObjectsCountTheProcessWindowsAndTheirChildren)
{
    const long long before = UserObjectsInUse();
    HWND parent = CreateWindowExA(0, "STATIC", "counted", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 10, 10, parent, nullptr, nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_GE(UserObjectsInUse(), before + 2);
    DestroyWindow(parent);
    EXPECT_EQ(UserObjectsInUse(), before);
}

} // namespace
