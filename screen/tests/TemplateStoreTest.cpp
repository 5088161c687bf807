#include "screen/TemplateStore.h"

#include "screen/tests/PixelFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace fixtures;
namespace fs = std::filesystem;

namespace {

// Runs a test from a folder of its own and goes back afterwards.
class InTemporaryFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = fs::current_path();
        m_folder = fs::path(::testing::TempDir()) / "pixels_template_store";
        fs::remove_all(m_folder);
        fs::create_directories(m_folder / "resources" / "bitmaps");
        fs::current_path(m_folder);
    }
    void TearDown() override
    {
        fs::current_path(m_previous);
        fs::remove_all(m_folder);
    }
    fs::path m_previous, m_folder;
};

TEST_F(InTemporaryFolder, DefaultSourceReadsTheIdsBitmapFile)
{
    CxImage picture = Noise(9, 9, 4);
    ASSERT_TRUE(picture.SaveFile("resources/bitmaps/172.bmp", CXIMAGE_FORMAT_BMP));

    CxImage loaded;
    ASSERT_TRUE(LoadTemplate(172, loaded));
    ASSERT_EQ(loaded.Width(), 9);
    EXPECT_EQ(Get(loaded, 8, 0), Get(picture, 8, 0));
    EXPECT_EQ(Get(loaded, 0, 8), Get(picture, 0, 8));

    EXPECT_FALSE(LoadTemplate(175, loaded));
    EXPECT_FALSE(loaded.IsValid());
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
    }
    // Back to the files: there is no template with this id.
    EXPECT_FALSE(LoadTemplate(3, loaded));
}

} // namespace
