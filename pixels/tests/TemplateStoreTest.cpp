#include "pixels/TemplateStore.h"

#include "testsupport/PixelFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

using namespace fixtures;
namespace fs = std::filesystem;

namespace {

// A folder of template files of the test's own, and no source set.
class TemplateFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::path(::testing::TempDir()) / "pixels_template_store";
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        SetTemplateSource(nullptr);
    }
    void TearDown() override
    {
        SetTemplateSource(nullptr);
        fs::remove_all(m_folder);
    }
    fs::path m_folder;
};

TEST_F(TemplateFolderTest, AFolderSourceReadsTheIdsBitmapFileWhateverTheWorkingDirectory)
{
    CxImage picture = Noise(9, 9, 4);
    ASSERT_TRUE(picture.SaveFile((m_folder / "172.bmp").string().c_str(), CXIMAGE_FORMAT_BMP));
    // A file of the same name where a working-directory lookup would look.
    fs::create_directories(m_folder / "resources" / "bitmaps");
    ASSERT_TRUE(Solid(3, 3, 0).SaveFile((m_folder / "resources" / "bitmaps" / "175.bmp").string().c_str(),
                                         CXIMAGE_FORMAT_BMP));
    const fs::path previous = fs::current_path();
    fs::current_path(m_folder);

    CxImage loaded;
    const bool nothingWithoutASource = !LoadTemplate(175, loaded);
    SetTemplateSource(TemplateFolder(m_folder.string()));
    const bool found = LoadTemplate(172, loaded);
    const bool otherMissing = !LoadTemplate(175, loaded) && !loaded.IsValid();
    fs::current_path(previous);

    EXPECT_TRUE(nothingWithoutASource);
    EXPECT_TRUE(found);
    EXPECT_TRUE(otherMissing);
    ASSERT_TRUE(LoadTemplate(172, loaded));
    EXPECT_EQ(Get(loaded, 8, 0), Get(picture, 8, 0));
    EXPECT_EQ(Get(loaded, 0, 8), Get(picture, 0, 8));
}

TEST_F(TemplateFolderTest, MissingTemplatesAreReportedAtStartAndWhenSearched)
{
    ASSERT_TRUE(Noise(4, 4, 1).SaveFile((m_folder / "3.bmp").string().c_str(), CXIMAGE_FORMAT_BMP));
    // Not a picture at all: as missing as no file.
    FILE* junk = std::fopen((m_folder / "5.bmp").string().c_str(), "wb");
    ASSERT_NE(junk, nullptr);
    std::fputs("not a bitmap", junk);
    std::fclose(junk);

    SetTemplateSource(TemplateFolder(m_folder.string()));
    EXPECT_EQ(MissingTemplates({3, 4, 5, 3}), (std::vector<int>{4, 5}));

    // A new source forgets the failures of the old one; failed loads are
    // recorded once each, in order.
    SetTemplateSource(TemplateFolder(m_folder.string()));
    EXPECT_TRUE(FailedTemplates().empty());
    CxImage loaded;
    EXPECT_FALSE(LoadTemplate(9, loaded));
    EXPECT_TRUE(LoadTemplate(3, loaded));
    EXPECT_FALSE(LoadTemplate(7, loaded));
    EXPECT_FALSE(LoadTemplate(9, loaded));
    EXPECT_EQ(FailedTemplates(), (std::vector<int>{9, 7}));
}

TEST(TemplateStore, ReplacedSourceServesUntilReset)
{
    CxImage loaded;
    {
        ScopedTemplates store;
        store.templates[3] = Solid(2, 2, RgbColour(1, 2, 3));
        ASSERT_TRUE(LoadTemplate(3, loaded));
        EXPECT_EQ(Get(loaded, 1, 1), RgbColour(1, 2, 3));
        EXPECT_FALSE(LoadTemplate(4, loaded));
        EXPECT_FALSE(loaded.IsValid());

        // A source that claims success without a picture is a failure.
        SetTemplateSource([](int, CxImage&) { return true; });
        EXPECT_FALSE(LoadTemplate(3, loaded));
        EXPECT_EQ(FailedTemplates(), std::vector<int>{3});
    }
    // No source at all: nothing loads, and it says so.
    EXPECT_FALSE(LoadTemplate(3, loaded));
    EXPECT_EQ(FailedTemplates(), std::vector<int>{3});
}

// Each picture comes from the source once; a new source (a template pack put
// in force, a screen just taught) is asked again, so its pictures count at once.
TEST(TemplateStore, PicturesAreKeptUntilTheSourceChanges)
{
    std::map<int, int> asked;
    auto source = [&asked](uint32_t colour) {
        return [&asked, colour](int id, CxImage& out) {
            ++asked[id];
            if (id == 9)
                return false;
            out = Solid(2, 2, colour);
            return true;
        };
    };
    CxImage loaded;
    SetTemplateSource(source(RgbColour(1, 2, 3)));
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(LoadTemplate(3, loaded));
        EXPECT_EQ(Get(loaded, 1, 1), RgbColour(1, 2, 3));
        EXPECT_FALSE(LoadTemplate(9, loaded));
    }
    EXPECT_EQ(asked[3], 1);
    EXPECT_EQ(asked[9], 3); // a failure is not kept: the source may have it later

    SetTemplateSource(source(RgbColour(7, 8, 9)));
    ASSERT_TRUE(LoadTemplate(3, loaded));
    EXPECT_EQ(Get(loaded, 1, 1), RgbColour(7, 8, 9));
    EXPECT_EQ(asked[3], 2);
    SetTemplateSource(nullptr);
    EXPECT_FALSE(LoadTemplate(3, loaded));
}

} // namespace
