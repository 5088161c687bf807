// Template packs: a "foreign game" drawn with other colours is cut into a
// pack from its screenshots, and the reader with that pack reads it as it
// reads our own game with the built-in pictures.

#include "GameScreenFixture.h"

#include "game/TemplateIds.h"
#include "resources/BitmapFolder.h"
#include "screen/ReaderColours.h"
#include "pixels/SaveImageFile.h"
#include "screen/TemplateCutter.h"
#include "screen/TemplatePack.h"
#include "screen/TemplatePlaces.h"
#include "pixels/TemplateSearch.h"
#include "pixels/WindowCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// The foreign game's colours: channels swapped round and inverted. Every
// pixel differs from ours, yet colour distances per channel stay the same,
// so a pack cut from the foreign pages must read them exactly as ours.
uint32_t Foreign(uint32_t c) { return RgbColour(uint8_t(255 - BlueOf(c)), uint8_t(255 - RedOf(c)), uint8_t(255 - GreenOf(c))); }

CxImage ForeignPicture(const CxImage& ours)
{
    CxImage foreign = ours;
    for (int32_t y = 0; y < foreign.Height(); ++y) {
        uint8_t* row = foreign.RowBits(uint32_t(y));
        for (int32_t x = 0; x < foreign.Width(); ++x) {
            const uint32_t c = Foreign(RgbColour(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
            row[3 * x] = BlueOf(c);
            row[3 * x + 1] = GreenOf(c);
            row[3 * x + 2] = RedOf(c);
        }
    }
    return foreign;
}

// The board with one cell of every marker, for measuring their colours.
sim::GameSituation MarkedBoard()
{
    sim::GameSituation s = sim::DefaultSituation(4);
    s.cells[23] = sim::CellState::Hit;
    s.cells[44] = sim::CellState::Marked;
    s.cells[55] = sim::CellState::Sunk;
    s.cells[71] = sim::CellState::Miss;
    return s;
}

// Seven screenshots of the foreign game, one per kind, as a user takes them.
std::vector<Screenshot> ForeignScreenshots()
{
    std::vector<Screenshot> shots;
    for (int kind = 1; kind <= 7; ++kind) {
        const sim::GameSituation s = kind == 4 ? MarkedBoard() : sim::DefaultSituation(kind);
        Screenshot shot;
        shot.name = "kind " + std::to_string(kind);
        CxImage page;
        sim::PaintGamePage(s, page);
        shot.image = ForeignPicture(page);
        shot.kind = kind;
        shot.originGiven = true;
        shot.origin = Point{s.originX, s.originY};
        if (kind == 4)
            shot.markers = {{0, 2, 3}, {1, 4, 4}, {2, 5, 5}, {3, 7, 1}};
        shots.push_back(std::move(shot));
    }
    return shots;
}

std::string NewFolder(const std::string& name)
{
    const std::string folder = ::testing::TempDir() + "keelmate-pack-" + name;
    std::remove((folder + "/" + kPackColoursFile).c_str());
#ifdef _WIN32
    std::system(("mkdir \"" + folder + "\" 2>nul").c_str());
#else
    std::system(("mkdir -p '" + folder + "'").c_str());
#endif
    return folder;
}

class TemplatePackTest : public GameTest {
protected:
    TemplateSource BuiltIn() const { return TemplateFolder(BitmapFolder()); }
    ~TemplatePackTest() override { readerColours = BuiltInReaderColours(); }

    // Shows the situation, foreign or ours, and reads it after the passes a
    // lost game area needs; the string and the board's flags.
    std::string Read(const sim::GameSituation& s, bool foreign)
    {
        StartOver();
        engine.screenBoard.clear();
        OpenGame(s);
        if (foreign) {
            CxImage frame;
            sim::PaintBrowserWindow(ForeignPicture(page), layout.rect.Width(), layout.rect.Height(), layout.pageLeft,
                                    layout.pageTop, frame);
            desktop.Paint(game, frame);
            desktop.Paint(pageWindow, ForeignPicture(page));
        }
        std::string state;
        for (int pass = 0; pass < 7 && readerState.screenKind == 0; ++pass)
            state = screen->ReadGameState();
        std::string board;
        for (const square& cell : engine.screenBoard)
            board += std::string(1, "-h"[cell.hit]) + "-m"[cell.marked] + "-s"[cell.sunk] + "-w"[cell.miss];
        return std::to_string(readerState.screenKind) + " " + state + " " + board;
    }

    std::vector<sim::GameSituation> Situations()
    {
        std::vector<sim::GameSituation> all;
        for (int kind = 1; kind <= 7; ++kind)
            all.push_back(sim::DefaultSituation(kind));
        sim::GameSituation waiting = MarkedBoard();
        sim::SetPlayerTurn(waiting, false);
        waiting.elements[14] = false;
        all.push_back(waiting);
        sim::GameSituation label = sim::DefaultSituation(5);
        label.playAgainRim = false;
        all.push_back(label);
        return all;
    }
};

} // namespace

TEST(TemplatePlacesTest, EveryPlaceHoldsItsTemplateOnTheRenderedPage)
{
    SetTemplateSource(TemplateFolder(BitmapFolder()));
    for (const TemplatePlace& p : TemplatePlaces()) {
        sim::GameSituation s = sim::DefaultSituation(p.kind);
        if (p.position >= 0) {
            s.elements[size_t(p.position)] = true;
            s.elementVariants[size_t(p.position)] = p.variant;
        }
        s.anchorVariant = p.variant;
        CxImage page, ours;
        sim::PaintGamePage(s, page);
        ASSERT_TRUE(LoadTemplate(p.id, ours));
        EXPECT_EQ(ours.Width(), p.width) << p.id;
        EXPECT_EQ(ours.Height(), p.height) << p.id;
        const int left = s.originX + p.dx - p.width / 2, top = s.originY + p.dy - p.height / 2;
        const std::vector<Point> at = AllMatches(page, ours, 0);
        EXPECT_NE(std::find_if(at.begin(), at.end(), [&](Point q) { return q.x == left && q.y == top; }), at.end())
            << "template " << p.id << " is not drawn at its place";
    }
    SetTemplateSource(nullptr);
}

TEST_F(TemplatePackTest, APackCutFromTheForeignGameReadsItAsTheBuiltInPicturesReadOurs)
{
    std::vector<Screenshot> shots = ForeignScreenshots();
    const CutResult cut = CutTemplates(shots);
    EXPECT_TRUE(cut.problems.empty()) << cut.problems.front();
    // What no screenshot shows: the other looks, the overlay buttons and weapons.
    for (int id : {176, 179, 189, 197, 187, 180, 177, 201, 200, 212, 997, 996, 175, 174, 213})
        EXPECT_NE(std::find(cut.notCut.begin(), cut.notCut.end(), id), cut.notCut.end()) << id;
    EXPECT_EQ(cut.colours.hit, Foreign(BuiltInReaderColours().hit));
    EXPECT_EQ(cut.colours.marked, Foreign(BuiltInReaderColours().marked));
    EXPECT_EQ(cut.colours.sunk, Foreign(BuiltInReaderColours().sunk));
    EXPECT_EQ(cut.colours.miss, Foreign(BuiltInReaderColours().miss));
    // The edge as drawn under the button, within the reader's tolerance of ours.
    EXPECT_EQ(cut.colours.edge, Foreign(RgbColour(236, 134, 0)));

    TemplatePack written;
    written.pictures = cut.pictures;
    EXPECT_TRUE(CheckPack(shots, cut, PackSource(written, BuiltIn())).empty());
    SetTemplateSource(BuiltIn());

    const std::string folder = NewFolder("foreign");
    ASSERT_TRUE(WriteTemplatePack(folder, cut.pictures, cut.colours, cut.colourIndexes));
    const TemplatePack pack = ReadTemplatePack(folder, BuiltIn());
    EXPECT_TRUE(pack.problems.empty()) << PackProblemMessage(pack);
    EXPECT_EQ(pack.pictures.size(), cut.pictures.size());
    EXPECT_EQ(pack.colourCount, int(cut.colourIndexes.size()));

    std::vector<std::string> ours;
    for (const sim::GameSituation& s : Situations())
        ours.push_back(Read(s, false));
    for (const sim::GameSituation& s : Situations())
        EXPECT_EQ(Read(s, true).substr(0, 2), "0 ") << "the built-in pictures read a foreign kind " << s.kind;

    InstallTemplatePack(pack, BuiltIn());
    const std::vector<sim::GameSituation> all = Situations();
    for (size_t i = 0; i < all.size(); ++i)
        EXPECT_EQ(Read(all[i], true), ours[i]) << "situation " << i;
}

TEST_F(TemplatePackTest, OriginsAreFoundByTheAnchorsInForce)
{
    for (int kind = 1; kind <= 7; ++kind) {
        const sim::GameSituation s = sim::DefaultSituation(kind);
        CxImage page;
        sim::PaintGamePage(s, page);
        Point origin{0, 0};
        EXPECT_TRUE(FindShotOrigin(page, kind, origin)) << kind;
        EXPECT_EQ(origin.x, s.originX) << kind;
        EXPECT_EQ(origin.y, s.originY) << kind;
        EXPECT_FALSE(FindShotOrigin(ForeignPicture(page), kind, origin)) << kind;
    }
}

TEST_F(TemplatePackTest, ACheckCatchesAnAnchorThatAlsoMatchesAnotherScreen)
{
    std::vector<Screenshot> shots = ForeignScreenshots();
    CutResult cut = CutTemplates(shots);
    // A blank square as the board's anchor matches all over every screen.
    CxImage& anchor = cut.pictures[templates::kFleetPanelRed];
    for (int32_t y = 0; y < anchor.Height(); ++y)
        for (int32_t x = 0; x < anchor.Width(); ++x)
            anchor.SetPixelAt(x, y, Foreign(RgbColour(12, 50, 96)));
    TemplatePack pack;
    pack.pictures = cut.pictures;
    const std::vector<std::string> failures = CheckPack(shots, cut, PackSource(pack, BuiltIn()));
    SetTemplateSource(BuiltIn());
    ASSERT_FALSE(failures.empty());
    EXPECT_NE(failures.front().find("157"), std::string::npos) << failures.front();
}

TEST_F(TemplatePackTest, AFaultyPackIsListedByIdAndTheBuiltInPictureStays)
{
    const std::string folder = NewFolder("faulty");
    CxImage small;
    small.Create(5, 5, 24);
    CxImage grey;
    grey.Create(23, 23, 8);
    ASSERT_TRUE(SaveImageFile(small, (folder + "/994.bmp").c_str()));
    ASSERT_TRUE(SaveImageFile(grey, (folder + "/204.bmp").c_str()));
    std::ofstream(folder + "/157.bmp") << "not a picture";
    CxImage good;
    ASSERT_TRUE(BuiltIn()(171, good));
    ASSERT_TRUE(SaveImageFile(ForeignPicture(good), (folder + "/171.bmp").c_str()));
    std::ofstream(folder + "/" + kPackColoursFile) << "# measured\nhit = 1, 2, 3\nsunk = 300, 0, 0\nteal = 0, 128, 128\n";

    const TemplatePack pack = ReadTemplatePack(folder, BuiltIn());
    std::vector<int> rejected;
    for (const PackProblem& p : pack.problems)
        rejected.push_back(p.id);
    EXPECT_EQ(rejected, (std::vector<int>{157, 204, 994, 0, 0}));
    EXPECT_EQ(pack.pictures.size(), 1u);
    EXPECT_EQ(pack.colourCount, 1);
    EXPECT_EQ(pack.colours.hit, RgbColour(1, 2, 3));
    EXPECT_EQ(pack.colours.sunk, BuiltInReaderColours().sunk);
    const std::string message = PackProblemMessage(pack);
    EXPECT_NE(message.find("994.bmp: 5 x 5 pixels, not 23 x 23"), std::string::npos) << message;
    EXPECT_NE(message.find("204.bmp: 8-bit, not 24-bit"), std::string::npos) << message;

    InstallTemplatePack(pack, BuiltIn());
    EXPECT_EQ(CurrentPackStatus(), "Template pack: 1 pictures and 1 colours replaced");
    CxImage loaded, builtIn;
    ASSERT_TRUE(LoadTemplate(994, loaded));
    ASSERT_TRUE(BuiltIn()(994, builtIn));
    EXPECT_EQ(loaded.Width(), builtIn.Width());
    ASSERT_TRUE(LoadTemplate(171, loaded));
    EXPECT_EQ(loaded.PixelAt(0, 0), ForeignPicture(good).PixelAt(0, 0));
}
