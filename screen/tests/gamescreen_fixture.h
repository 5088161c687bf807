#pragma once
// A fresh simulated desktop, reader and engine for every test, with the
// process-wide state of the reader and the loop put back to its start.

#include "app/LoopState.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "platform/SimDesktop.h"
#include "screen/GameScreen.h"
#include "settings/ProgramSettings.h"

#include <gtest/gtest.h>

class ReaderTest : public ::testing::Test {
protected:
    ReaderTest() : desktop(1920, 1080), installed(desktop)
    {
        FillBlankScreenState();
        ResetReaderState();
        autoPlay = false;
        playHintPending = false;
        mainDialogWindow = 0;
        ProgramSettings = ProgramSettingsRecord{};
        SeedRandom(1);
    }
    ~ReaderTest() override { ResetReaderState(); }

    // A plain top-level window that passes every eligibility rule.
    WindowHandle AddAppWindow(const std::string& className = "AppWindowClass", const std::string& title = "An app",
                              WindowRect rect = WindowRect{100, 100, 900, 700})
    {
        return desktop.AddWindow(className, title, rect);
    }

    SimDesktop desktop;
    ScopedPlatform installed;
    Engine engine;
    GameScreen screen{engine};
};
