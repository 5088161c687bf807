// The screen-state string of each screen kind, the rectangles that narrow to
// the button found, the element pictures kept for the display, and the
// counters of the game-over screen.

#include "screen/tests/GameScreenFixture.h"

#include "pixels/WindowCapture.h"

#include <cstring>

namespace {

// A situation of the kind with none of its optional elements shown.
sim::GameSituation Bare(int kind)
{
    sim::GameSituation s = sim::DefaultSituation(kind);
    s.elements.fill(false);
    return s;
}

} // namespace

class StateTest : public GameTest {
protected:
    // Shows the situation and reads the state, locating the game first when needed.
    std::string Read(const sim::GameSituation& s)
    {
        if (game == 0)
            OpenGame(s);
        else
            Show(s);
        if (!screen->IsGameAreaKnown() || readerState.screenKind != s.kind)
            PassesToFind(6);
        return screen->ReadGameState();
    }
};

TEST_F(StateTest, NoGameAreaGivesTheBlankString)
{
    EXPECT_EQ(screen->ReadGameState(), BlankScreenState());
    AddAppWindow();
    EXPECT_EQ(screen->ReadGameState(), BlankScreenState());
}

TEST_F(StateTest, TheBoardScreenShowsPosition11AndWhatIsDrawn)
{
    EXPECT_EQ(Read(Bare(4)), ScreenStateWith({11}));
    EXPECT_EQ(Read(sim::DefaultSituation(4)), ScreenStateWith({11, 13, 14, 15, 16, 17, 18, 19, 20}));
}

TEST_F(StateTest, EachElementOfTheBoardScreen)
{
    struct Case {
        int position;
        int variant;
    };
    const Case cases[] = {
        {3, 0},  {3, 1},  {4, 0},  {4, 1},  {5, 0},  {5, 1},  {6, 0},  {6, 1},  {13, 0}, {14, 0},
        {15, 0}, {16, 0}, {17, 0}, {18, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0},
        {27, 0}, {28, 0}, {29, 0}, {30, 0}, {19, 0}, {20, 0},
    };
    for (const Case& c : cases) {
        sim::GameSituation s = Bare(4);
        s.elements[size_t(c.position)] = true;
        s.elementVariants[size_t(c.position)] = c.variant;
        EXPECT_EQ(Read(s), ScreenStateWith({11, c.position})) << "position " << c.position << " variant " << c.variant;
    }
    // The player's turn shows as both lamps together.
    sim::GameSituation s = Bare(4);
    sim::SetPlayerTurn(s, true);
    EXPECT_EQ(Read(s), ScreenStateWith({11, 19, 20}));
}

TEST_F(StateTest, EachElementOfTheOtherKinds)
{
    struct Case {
        int kind;
        std::vector<int> shown;
        int variant;
        std::string expected;
    };
    const Case cases[] = {
        {1, {1}, 0, ScreenStateWith({1})},   {1, {}, 0, ScreenStateWith({})},     {2, {2}, 0, ScreenStateWith({2})},
        {2, {}, 0, ScreenStateWith({})},     {3, {9, 10}, 0, ScreenStateWith({9, 10})}, {3, {9, 10}, 1, ScreenStateWith({9, 10})},
        {3, {10}, 0, ScreenStateWith({10})}, {3, {9}, 0, ScreenStateWith({9})},   {6, {0}, 0, ScreenStateWith({0})},
        {6, {0}, 1, ScreenStateWith({0})},   {6, {}, 0, ScreenStateWith({})},     {5, {}, 0, ScreenStateWith({8})},
        {7, {}, 0, ScreenStateWith({7})},
    };
    for (const Case& c : cases) {
        StartOver();
        sim::GameSituation s = Bare(c.kind);
        for (int p : c.shown) {
            s.elements[size_t(p)] = true;
            s.elementVariants[size_t(p)] = c.variant;
        }
        EXPECT_EQ(Read(s), c.expected) << "kind " << c.kind << " variant " << c.variant;
        EXPECT_EQ(readerState.screenKind, c.kind);
    }
}

TEST_F(StateTest, EveryAnchorPictureOfTheButtonKindsReadsAsItsButton)
{
    struct Case {
        int kind, variant, position;
    };
    for (const Case c : {Case{5, 1, 8}, Case{5, 2, 8}, Case{7, 1, 7}, Case{7, 2, 7}}) {
        StartOver();
        sim::GameSituation s = Bare(c.kind);
        s.anchorVariant = c.variant;
        EXPECT_EQ(Read(s), ScreenStateWith({c.position})) << "kind " << c.kind << " variant " << c.variant;
    }
}

TEST_F(StateTest, ButtonsFoundNarrowTheirRectangle)
{
    // Kind 1: the yellow square button and the label right of it.
    sim::GameSituation s = Bare(1);
    s.elements[1] = true;
    ASSERT_EQ(Read(s), ScreenStateWith({1}));
    Rect r = screen->ElementRect(1);
    EXPECT_EQ(r.Width(), 122);
    EXPECT_EQ(r.Height(), 26);
    Rect drawn = InWindow(sim::ElementPicture(s, 1));
    EXPECT_TRUE(r.left >= drawn.left && r.right <= drawn.right && r.top >= drawn.top && r.bottom <= drawn.bottom);

    // Without it the rectangle stays as laid out.
    s.elements[1] = false;
    ASSERT_EQ(Read(s), ScreenStateWith({}));
    const Point o = screen->Origin();
    EXPECT_EQ(screen->ElementRect(1), (Rect{o.x + 90, o.y + 117, o.x + 310, o.y + 209}));

    // Kind 7: the bar button.
    StartOver();
    s = Bare(7);
    ASSERT_EQ(Read(s), ScreenStateWith({7}));
    r = screen->ElementRect(7);
    EXPECT_EQ(r.Width(), 84);
    EXPECT_EQ(r.Height(), 21);
    drawn = InWindow(sim::ElementPicture(s, 7));
    EXPECT_TRUE(r.left >= drawn.left && r.right <= drawn.right && r.top >= drawn.top && r.bottom <= drawn.bottom);

    // Kind 5: Play Again, where it is clicked.
    StartOver();
    s = Bare(5);
    ASSERT_EQ(Read(s), ScreenStateWith({8}));
    const Point a = screen->Origin();
    EXPECT_EQ(screen->ElementRect(8), (Rect{a.x + 30, a.y - 12, a.x + 152, a.y + 15}));
}

TEST_F(StateTest, AHeldButtonGivesThePreviousString)
{
    const std::string before = Read(sim::DefaultSituation(4));
    ASSERT_EQ(before, ScreenStateWith({11, 13, 14, 15, 16, 17, 18, 19, 20}));

    Show(Bare(4));
    desktop.SetPhysicalButton(0, true);
    EXPECT_EQ(screen->ReadGameState(), before);
    EXPECT_EQ(readerState.screenKind, 0);

    desktop.SetPhysicalButton(0, false);
    EXPECT_EQ(screen->ReadGameState(), ScreenStateWith({11}));
    EXPECT_EQ(readerState.lastScreenState, ScreenStateWith({11}));
}

TEST_F(StateTest, AFailedPassLeavesTheLastStringAlone)
{
    const std::string before = Read(sim::DefaultSituation(4));
    desktop.DestroyWindow(game);
    EXPECT_EQ(screen->ReadGameState(), BlankScreenState());
    EXPECT_EQ(readerState.lastScreenState, before);
}

TEST_F(StateTest, ElementPicturesAreKeptFromTheFirstSighting)
{
    sim::GameSituation s = Bare(1);
    s.elements[1] = true;
    Read(s);
    for (int p = 0; p < kScreenStateLength; ++p)
        EXPECT_EQ(elementSnapshots[size_t(p)].IsValid(), p == 1) << p;
    // Taken after the rectangle narrowed to the button.
    EXPECT_EQ(elementSnapshots[1].Width(), 122);
    EXPECT_EQ(elementSnapshots[1].Height(), 26);
    const Rect r = screen->ElementRect(1);
    const CxImage expected = CopyRegion(windowCapture, r);
    ASSERT_EQ(elementSnapshots[1].BlockSize(), expected.BlockSize());
    EXPECT_EQ(std::memcmp(elementSnapshots[1].Block(), expected.Block(), expected.BlockSize()), 0);

    // Later sightings never replace the picture.
    elementSnapshots[1].SetPixelAt(0, 0, RgbColour(1, 2, 3));
    Read(s);
    EXPECT_EQ(elementSnapshots[1].PixelAt(0, 0), (RgbQuad{3, 2, 1, 0}));

    // A button seen later gets its own on that reading.
    StartOver();
    Read(sim::DefaultSituation(4));
    EXPECT_FALSE(elementSnapshots[4].IsValid());
    EXPECT_TRUE(elementSnapshots[11].IsValid());
    sim::GameSituation board = sim::DefaultSituation(4);
    board.elements[4] = true;
    Read(board);
    EXPECT_TRUE(elementSnapshots[4].IsValid());
}

TEST_F(StateTest, TheBoardIsReadOnTheBoardScreenOnly)
{
    sim::GameSituation s = sim::DefaultSituation(4);
    s.cells[0] = sim::CellState::Hit;
    Read(s);
    ASSERT_EQ(engine.screenBoard.size(), 100u);
    EXPECT_TRUE(engine.screenBoard[0].hit);
    const Point o = screen->Origin();
    EXPECT_EQ(boardRect, (Rect{o.x + 215, o.y - 29, o.x + 488, o.y + 242}));
    EXPECT_EQ(boardSnapshot.Width(), 274);
    EXPECT_EQ(boardSnapshot.Height(), 272);

    // Another screen: the grid and its picture stay those of the board screen.
    ASSERT_EQ(Read(sim::DefaultSituation(1)), ScreenStateWith({1}));
    ASSERT_EQ(engine.screenBoard.size(), 100u);
    EXPECT_TRUE(engine.screenBoard[0].hit);
    EXPECT_EQ(boardRect, (Rect{o.x + 215, o.y - 29, o.x + 488, o.y + 242}));
    EXPECT_EQ(boardSnapshot.Width(), 274);
}

TEST_F(StateTest, TheGameOverCountersReadBack)
{
    struct Case {
        int score, tokens;
    };
    for (const Case c : {Case{1234, 56}, Case{0, 7}, Case{98765, 1000}}) {
        StartOver();
        sim::GameSituation s = Bare(5);
        s.score = c.score;
        s.tokens = c.tokens;
        ASSERT_EQ(Read(s), ScreenStateWith({8}));
        EXPECT_EQ(screen->ReadGameOverScore(), c.score);
        EXPECT_EQ(screen->ReadGameOverTokens(), c.tokens);
    }
}
