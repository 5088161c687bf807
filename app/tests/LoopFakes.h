#pragma once
// Stand-ins for the dialog, the board display, the reader and the engine, for
// the game loop's tests: each records what the loop asked of it and answers
// what the test scripted.

#include "app/GameReader.h"
#include "app/HintView.h"
#include "app/LoopState.h"
#include "app/LoopView.h"
#include "app/ShotAdvisor.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

// The main dialog: five text lines, the AutoPlay look and button, tray calls.
class RecordingView : public LoopView {
public:
    void SetText(int line, const std::string& text) override
    {
        lines[size_t(line)] = text;
        ++textWrites[size_t(line)];
    }
    void SetAutoPlayLook(bool playing) override { playingLook = playing; }
    WindowHandle AutoPlayButtonWindow() override { return autoPlayButton; }
    void HideToTray() override { log.push_back("hide+icon"); }
    void RestoreWindow() override { log.push_back("restore"); }
    void RemoveTrayIcon() override { log.push_back("remove icon"); }
    void BringToFront() override { log.push_back("front"); }
    void ShowTrayMenu() override { log.push_back("menu"); }

    std::string lines[5];
    int textWrites[5] = {};
    bool playingLook = false;
    // The dialog on screen and its AutoPlay button in client coordinates.
    WindowRect dialog{1400, 100, 1664, 700};
    WindowRect autoPlayRect{116, 233, 216, 267};
    WindowHandle autoPlayButton = 0;
    std::vector<std::string> log; // tray calls in order
};

// The board display.
class RecordingHint : public HintView {
public:
    void SetStateFlags(const std::string& state) override { states.push_back(state); }
    void SetHint(const std::vector<int32_t>& actions) override { hints.push_back(actions); }

    std::vector<std::string> states;
    std::vector<std::vector<int32_t>> hints;
};

// The reader, answering from fields the test sets.
class FakeReader : public GameReader {
public:
    FakeReader()
    {
        // The player's turn on the board.
        state = ScreenStateWith({element::kTurnLampFirstShade, element::kTurnLampSecondShade});
    }

    bool HasGameWindow() override
    {
        if (clicking > 0)
            ++nestedCalls;
        return hasWindow;
    }
    bool IsGameAreaKnown() override { return hasWindow && areaKnown; }
    bool LocateGameArea() override
    {
        ++locates;
        areaKnown = hasWindow && locatable;
        return areaKnown;
    }
    std::string ReadGameState() override
    {
        ++reads;
        grabUs += grabUsPerRead;
        if (clicking > 0)
            ++nestedCalls;
        return state;
    }
    void PerformActions(const std::vector<int32_t>& actions) override
    {
        if (clicking > 0)
            ++nestedCalls;
        if (!autoPlay || actions.empty())
            return; // the reader clicks only under auto-play
        performed.push_back(actions);
        ++clicking;
        if (onPerform)
            onPerform(actions);
        if (pauseMs > 0)
            WaitPumping(pauseMs);
        --clicking;
    }
    bool IsGameWindowForeground() override { return IsGameAreaKnown() && foreground; }
    void ActivateGameWindow() override
    {
        ++activations;
        foreground = true;
    }
    int32_t ReadGameOverTokens() override { return tokens; }
    int32_t ReadGameOverScore() override { return score; }
    bool AnchorLeftThird() override { return leftThird; }
    bool ZoomResetPending() override { return zoomPending; }
    int64_t GrabMicroseconds() override { return grabUs; }

    void ShowGameOver(bool over) { state[element::kPlayAgain] = over ? kShown : kNotShown; }

    bool hasWindow = true;
    bool areaKnown = true;
    bool locatable = true;
    bool foreground = true;
    bool leftThird = false;
    bool zoomPending = false;
    std::string state;
    int32_t tokens = 0;
    int32_t score = 0;
    int64_t grabUs = 0;
    int64_t grabUsPerRead = 0; // the screen grab each reading costs
    uint32_t pauseMs = 0; // a pause with messages flowing inside PerformActions
    std::function<void(const std::vector<int32_t>&)> onPerform;

    int reads = 0;
    int locates = 0;
    int activations = 0;
    int clicking = 0;
    int nestedCalls = 0; // window checks, reads or clicks made while a click was under way
    std::vector<std::vector<int32_t>> performed;
};

// The engine, answering a scripted decision; a search runs until the test ends it.
class ScriptedAdvisor : public ShotAdvisor {
public:
    std::vector<int32_t> Decide(const std::string&) override
    {
        ++decides;
        if (throws)
            throw std::invalid_argument("screen state too short");
        if (startsSearch && !searching) {
            searching = true;
            hasShot = false;
        }
        return actions;
    }
    bool IsSearching() override { return searching; }
    ShotPoint Shot() override { return hasShot ? shot : ShotPoint{}; }

    // The running search ends, with a cell or without.
    void FinishSearch(bool withCell)
    {
        searching = false;
        hasShot = withCell;
        startsSearch = false;
    }

    std::vector<int32_t> actions;
    bool startsSearch = false;
    bool searching = false;
    bool hasShot = false;
    ShotPoint shot{300, 200}; // the cell while hasShot
    bool throws = false;
    int decides = 0;
};
