// The capture's ways: a window whose own copy comes back blank (a GPU-drawn
// browser page read through GDI) is read from the screen while nothing
// covers it, or from its own rendering; the way that worked is kept for the
// window, and a blank copy sends the capture back to the first way.

#include "screen/CaptureMethod.h"
#include "pixels/WindowCapture.h"
#include "screen/tests/GameScreenFixture.h"

#include <chrono>
#include <thread>

namespace {

CxImage Filled(int32_t width, int32_t height, uint32_t colour)
{
    CxImage image;
    image.Create(uint32_t(width), uint32_t(height), 24);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            image.SetPixelAt(x, y, colour);
    return image;
}

} // namespace

TEST(CaptureMethod, BlankIsOneColourOverEveryPixel)
{
    struct Case {
        const char* name;
        int32_t width, height;
        int32_t oddX, oddY; // one pixel of another colour; -1 for none
        bool blank;
    };
    const Case cases[] = {
        {"all one colour", 857, 709, -1, -1, true},
        {"one pixel", 1, 1, -1, -1, true},
        {"a pixel between the samples", 857, 709, 5, 7, false},
        {"the last pixel", 857, 709, 856, 708, false},
        {"a sampled pixel", 857, 709, 0, 0, false},
        {"one column", 1, 300, 0, 150, false},
    };
    for (const uint32_t colour : {0x000000u, 0x808080u, 0xFFFFFFu}) {
        for (const Case& c : cases) {
            CxImage image = Filled(c.width, c.height, colour);
            if (c.oddX >= 0)
                image.SetPixelAt(c.oddX, c.oddY, colour ^ 0x010000u);
            EXPECT_EQ(IsBlankPicture(image), c.blank) << c.name << " " << std::hex << colour;
        }
    }
    EXPECT_FALSE(IsBlankPicture(CxImage()));
}

class CaptureFallbackTest : public GameTest {
protected:
    ~CaptureFallbackTest() override { ForceCaptureMethod(-1); }

    // Reads, decides and clicks under auto-play until a shot is clicked; the
    // window-relative point of the first click, or (-1, -1).
    ScreenPoint PlayOneShot()
    {
        ScreenPoint clicked{-1, -1};
        desktop.OnClick(game, [&clicked](WindowHandle, const ClickEvent& e) {
            if (e.down && clicked.x < 0)
                clicked = e.windowPoint;
        });
        permission.autoPlay = true;
        for (int step = 0; step < 20 && clicked.x < 0; ++step) {
            if (!screen->IsGameAreaKnown())
                screen->LocateGameArea();
            const std::vector<int32_t> actions = engine.Decide(screen->ReadGameState());
            if (!actions.empty())
                screen->PerformActions(actions);
            for (int wait = 0; wait < 5000 && engine.searching.load(); ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        permission.autoPlay = false;
        return clicked;
    }

    // The grid as read into the engine matches the page's water and markers.
    int CellsReadRight() const
    {
        int right = 0;
        for (int cell = 0; cell < 100; ++cell) {
            const bool marked = situation.cells[size_t(cell)] != sim::CellState::Water;
            const square& read = engine.screenBoard[size_t(cell)];
            right += read.IsUntouched() != marked ? 1 : 0;
        }
        return right;
    }
};

TEST_F(CaptureFallbackTest, ABlankOwnCopyIsReadFromTheScreenAndPlayed)
{
    for (const uint32_t blank : {0xC0C0C0u, 0x000000u}) {
        SCOPED_TRACE(blank);
        StartOver();
        sim::GameSituation s = sim::DefaultSituation(4);
        s.cells[12] = sim::CellState::Miss;
        s.cells[47] = sim::CellState::Hit;
        OpenGame(s);
        desktop.SetWindowCopyColour(game, WindowCopy::OwnContext, blank);

        ASSERT_NE(PassesToFind(6), 0);
        EXPECT_EQ(screen->Origin(), ExpectedOrigin());
        EXPECT_EQ(CaptureStatus(), "Capture: screen copy");
        const std::string state = screen->ReadGameState();
        EXPECT_EQ(state[element::kTurnLampFirstShade], kShown); // the player's turn
        EXPECT_EQ(CellsReadRight(), 100);

        const ScreenPoint shot = PlayOneShot();
        ASSERT_GE(shot.x, 0);
        const ShotPoint fired = engine.shot.load();
        EXPECT_LE(std::abs(shot.x - fired.x), 3);
        EXPECT_LE(std::abs(shot.y - fired.y), 3);
    }
}

TEST_F(CaptureFallbackTest, ACoveredWindowWithABlankOwnCopyIsNotReadFromTheScreen)
{
    OpenGame(sim::DefaultSituation(4));
    desktop.SetWindowCopyColour(game, WindowCopy::OwnContext, 0x000000);
    desktop.SetWindowCopyAvailable(WindowCopy::Print, false);
    // A window in front over a corner of the game window, far from the board.
    AddAppWindow("AppWindowClass", "In front",
                 WindowRect{layout.rect.left - 300, layout.rect.top - 200, layout.rect.left + 20, layout.rect.top + 30});
    EXPECT_EQ(PassesToFind(12), 0);
    EXPECT_FALSE(windowCapture.IsValid());
    EXPECT_EQ(CaptureStatus(), "Capture: blank by every method");

    // The window renders itself in full: read from that.
    desktop.SetWindowCopyAvailable(WindowCopy::Print, true);
    ASSERT_NE(PassesToFind(6), 0);
    EXPECT_EQ(screen->Origin(), ExpectedOrigin());
    EXPECT_EQ(CaptureStatus(), "Capture: window print");
}

TEST_F(CaptureFallbackTest, TheWayThatWorkedIsKeptUntilItFails)
{
    OpenGame(sim::DefaultSituation(4));
    desktop.SetWindowCopyColour(game, WindowCopy::OwnContext, 0x000000);
    ASSERT_TRUE(CaptureWindow(game, 0));
    EXPECT_EQ(CaptureStatus(), "Capture: screen copy");

    // Kept: the next captures go to the screen first, the own copy untried.
    int ownCopies = 0;
    desktop.OnCall([&](const std::string& operation) { ownCopies += operation == "CopyWindow" ? 1 : 0; });
    ASSERT_TRUE(CaptureWindow(game, 0));
    ASSERT_TRUE(CaptureWindow(game, 0));
    EXPECT_EQ(ownCopies, 0);

    // The own copy works again, but the kept way is not left while it works.
    desktop.ClearWindowCopyColour(game, WindowCopy::OwnContext);
    ASSERT_TRUE(CaptureWindow(game, 0));
    EXPECT_EQ(ownCopies, 0);

    // The screen copy fails once: the ways are tried from the first again,
    // and the first is kept from then on.
    desktop.FailGrabs(1);
    ASSERT_TRUE(CaptureWindow(game, 0));
    EXPECT_EQ(CaptureStatus(), "Capture: window copy");
    EXPECT_EQ(ownCopies, 1);
    ASSERT_TRUE(CaptureWindow(game, 0));
    EXPECT_EQ(ownCopies, 2);
    desktop.OnCall(nullptr);
}

TEST_F(CaptureFallbackTest, AForcedWayIsTheOnlyOneTried)
{
    OpenGame(sim::DefaultSituation(4));
    const struct {
        const char* name;
        const char* status;
    } ways[] = {{"own", "Capture: window copy"}, {"screen", "Capture: screen copy"}, {"print", "Capture: window print"}};
    for (const auto& way : ways) {
        ForceCaptureMethod(CaptureMethodFromName(way.name));
        ASSERT_TRUE(CaptureWindow(game, 0)) << way.name;
        EXPECT_EQ(CaptureStatus(), way.status);
    }
    // Forced to the own copy, a blank one is not replaced by another way.
    ForceCaptureMethod(CaptureMethodFromName("own"));
    desktop.SetWindowCopyColour(game, WindowCopy::OwnContext, 0x000000);
    EXPECT_FALSE(CaptureWindow(game, 0));
    EXPECT_EQ(CaptureMethodFromName("gpu"), -1);
}
