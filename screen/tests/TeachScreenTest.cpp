// Teaching one screen from inside the program: cut at the origin the user
// points at, checked with the folder's pack, saved only when the check
// passes, and in force at once.

#include "screen/TeachScreen.h"

#include "game/TemplateIds.h"
#include "resources/BitmapFolder.h"
#include "screen/ReaderColours.h"
#include "screen/TemplateCutter.h"
#include "screen/TemplatePack.h"
#include "testsupport/TempFolder.h"
#include "sim/ScenePainter.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Another game's look: every channel inverted, so no built-in picture fits.
CxImage Inverted(const CxImage& ours)
{
    CxImage other = ours;
    for (int32_t y = 0; y < other.Height(); ++y) {
        uint8_t* row = other.RowBits(uint32_t(y));
        for (int32_t x = 0; x < 3 * other.Width(); ++x)
            row[x] = uint8_t(255 - row[x]);
    }
    return other;
}

struct OtherGamePage {
    CxImage image;
    Point origin;
};

OtherGamePage OtherGame(int kind)
{
    const sim::GameSituation s = sim::DefaultSituation(kind);
    CxImage page;
    sim::PaintGamePage(s, page);
    return {Inverted(page), Point{s.originX, s.originY}};
}

class TeachScreenTest : public ::testing::Test {
protected:
    TeachScreenTest() { SetTemplateSource(builtIn); }
    ~TeachScreenTest() override
    {
        SetTemplateSource(nullptr);
        readerColours = BuiltInReaderColours();
    }
    std::string Pack() const { return folder.File("templates"); }

    TempFolder folder;
    const TemplateSource builtIn = TemplateFolder(BitmapFolder());
};

} // namespace

TEST_F(TeachScreenTest, TaughtScreenIsSavedAndRecognisedAtOnce)
{
    const OtherGamePage board = OtherGame(4);
    Point found;
    ASSERT_FALSE(FindShotOrigin(board.image, 4, found)) << "the built-in pictures must not fit the other game";

    const TeachOutcome outcome = TeachScreen(board.image, 4, board.origin, Pack(), builtIn);
    EXPECT_TRUE(outcome.saved) << outcome.report;
    EXPECT_TRUE(outcome.failures.empty());
    ASSERT_FALSE(outcome.cut.empty());
    for (int id : outcome.cut)
        EXPECT_TRUE(folder.Exists("templates/" + std::to_string(id) + ".bmp")) << id;
    EXPECT_NE(outcome.report.find("The check passed"), std::string::npos) << outcome.report;
    EXPECT_EQ(CurrentPackStatus(), "Template pack: " + std::to_string(outcome.cut.size()) +
                                       " pictures and 0 colours replaced");

    ASSERT_TRUE(FindShotOrigin(board.image, 4, found));
    EXPECT_EQ(found.x, board.origin.x);
    EXPECT_EQ(found.y, board.origin.y);
}

TEST_F(TeachScreenTest, SecondScreenKeepsWhatTheFirstTaught)
{
    const OtherGamePage over = OtherGame(5), board = OtherGame(4);
    ASSERT_TRUE(TeachScreen(over.image, 5, over.origin, Pack(), builtIn).saved);
    const std::string colours = folder.Read("templates/" + std::string(kPackColoursFile));
    ASSERT_NE(colours.find("label"), std::string::npos) << colours;

    const TeachOutcome second = TeachScreen(board.image, 4, board.origin, Pack(), builtIn);
    ASSERT_TRUE(second.saved) << second.report;
    EXPECT_EQ(folder.Read("templates/" + std::string(kPackColoursFile)), colours);
    Point found;
    EXPECT_TRUE(FindShotOrigin(over.image, 5, found)) << "the game-over screen is still known";
    EXPECT_TRUE(FindShotOrigin(board.image, 4, found));
}

TEST_F(TeachScreenTest, NothingIsSavedFromAWrongPoint)
{
    const OtherGamePage board = OtherGame(4);
    const OtherGamePage grey = OtherGame(6);
    CxImage plain;
    plain.Create(grey.image.Width(), grey.image.Height(), 24);
    for (int32_t y = 0; y < plain.Height(); ++y)
        std::fill_n(plain.RowBits(uint32_t(y)), plain.RowStride(), uint8_t(90));
    struct Case {
        const char* what;
        CxImage picture;
        int kind;
        Point origin;
        const char* reported;
    } cases[] = {
        {"no picture", CxImage(), 4, Point{100, 100}, "no picture"},
        {"point by the edge", board.image, 4, Point{3, 3}, "outside the picture"},
        {"point on plain ground", plain, 6, grey.origin, "The check failed"},
    };
    for (const Case& c : cases) {
        const TeachOutcome outcome = TeachScreen(c.picture, c.kind, c.origin, Pack(), builtIn);
        EXPECT_FALSE(outcome.saved) << c.what;
        EXPECT_NE(outcome.report.find(c.reported), std::string::npos) << c.what << ": " << outcome.report;
        EXPECT_NE(outcome.report.find("Nothing was saved"), std::string::npos) << c.what;
        EXPECT_FALSE(folder.Exists("templates")) << c.what;
        EXPECT_EQ(CurrentPackStatus(), "Template pack: none, built-in pictures") << c.what;
    }
}

TEST(TeachPictureViewTest, ClicksMapBackToImagePixels)
{
    struct Case {
        int imageW, imageH, areaW, areaH;
        double scale;
    } cases[] = {{300, 200, 640, 400, 1.0}, {848, 600, 424, 400, 0.5}, {1000, 500, 500, 500, 0.5}};
    for (const Case& c : cases) {
        const PictureView view = FitPicture(c.imageW, c.imageH, c.areaW, c.areaH);
        EXPECT_DOUBLE_EQ(view.scale, c.scale);
        EXPECT_LE(view.left + view.width, c.areaW);
        EXPECT_LE(view.top + view.height, c.areaH);
        Point pixel;
        for (Point p : {Point{0, 0}, Point{c.imageW / 2, c.imageH / 3}, Point{c.imageW - 2, c.imageH - 2}}) {
            const Point shown = ImageToView(view, p);
            ASSERT_TRUE(ViewToImage(view, shown.x, shown.y, pixel));
            EXPECT_LE(std::abs(pixel.x - p.x), c.scale < 1 ? 1 : 0) << c.imageW << " " << p.x;
            EXPECT_LE(std::abs(pixel.y - p.y), c.scale < 1 ? 1 : 0) << c.imageW << " " << p.y;
        }
        EXPECT_FALSE(ViewToImage(view, view.left - 1, view.top, pixel));
        EXPECT_FALSE(ViewToImage(view, view.left, view.top + view.height, pixel));
    }
}

TEST(TeachOutlinesTest, OutlinesAreTheKindsPicturesAroundTheOrigin)
{
    const std::vector<Rect> outlines = TeachOutlines(4, Point{300, 200});
    ASSERT_FALSE(outlines.empty());
    const TemplatePlace* anchor = FindTemplatePlace(templates::kFleetPanelRed);
    ASSERT_NE(anchor, nullptr);
    EXPECT_NE(std::find(outlines.begin(), outlines.end(), PlaceRect(*anchor, Point{300, 200})), outlines.end());
    for (const TeachKind& kind : TeachKinds())
        EXPECT_FALSE(TeachOutlines(kind.kind, Point{300, 200}).empty()) << kind.name;
}
