// The committed art must be exactly what the drawing code makes, of the
// sizes and format the program loads, and drawn so that reading is
// unambiguous: no template is a flat patch, alternatives really differ.
#include "art/ArtCatalogue.h"
#include "art/IconArt.h"

#include "image/BmpFileReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> FileBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::set<std::string> FileNames(const fs::path& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.insert(entry.path().filename().string());
    return names;
}

TEST(Art, CommittedFilesAreWhatTheToolDraws)
{
    const fs::path out = fs::path(::testing::TempDir()) / ("keelmate_art_" + std::to_string(std::random_device()()));
    fs::remove_all(out);
    ASSERT_TRUE(fs::create_directories(out));
    ASSERT_TRUE(art::DrawAllArt(out.string()));
    for (const char* sub : {"bitmaps", "icons"}) {
        const fs::path drawn = out / sub, committed = fs::path("resources") / sub;
        const std::set<std::string> names = FileNames(drawn);
        EXPECT_EQ(names, FileNames(committed)) << sub;
        for (const std::string& name : names)
            EXPECT_TRUE(FileBytes(drawn / name) == FileBytes(committed / name))
                << committed / name << " differs from what the art tool draws";
    }
    fs::remove_all(out);
}

CxImage LoadBitmap(int id)
{
    CxImage image;
    ReadBmpFile(("resources/bitmaps/" + std::to_string(id) + ".bmp").c_str(), image);
    return image;
}

struct Size {
    int width, height;
};

// Every bitmap the program loads, with its size.
const std::map<int, Size>& ExpectedBitmaps()
{
    static const std::map<int, Size> sizes = [] {
        std::map<int, Size> s = {
            {988, {23, 23}}, {994, {23, 23}}, {204, {15, 15}}, {182, {11, 11}}, {189, {11, 11}},
            {157, {11, 11}}, {176, {11, 11}}, {179, {11, 11}}, {998, {7, 23}},  {997, {6, 25}},
            {996, {7, 25}},  {171, {11, 11}}, {173, {12, 27}}, {174, {12, 27}}, {213, {16, 25}},
            {172, {9, 9}},   {175, {9, 9}},   {995, {33, 28}}, {205, {37, 17}}, {197, {17, 9}},
            {198, {17, 9}},  {187, {9, 9}},   {188, {9, 9}},   {180, {9, 9}},   {181, {9, 9}},
            {177, {9, 9}},   {178, {9, 9}},   {185, {11, 11}}, {186, {11, 11}}, {183, {14, 8}},
            {184, {18, 7}},  {196, {19, 4}},  {199, {46, 4}},  {195, {34, 4}},  {194, {32, 4}},
            {193, {47, 4}},  {192, {66, 4}},  {191, {7, 7}},   {190, {7, 7}},   {201, {9, 9}},
            {200, {11, 11}}, {203, {9, 9}},   {206, {9, 9}},   {207, {9, 9}},   {208, {11, 11}},
            {209, {13, 9}},  {210, {13, 13}}, {211, {15, 11}}, {212, {15, 11}}, {156, {227, 328}},
            {158, {23, 23}},
        };
        for (int id = 138; id <= 155; ++id)
            s[id] = {100, 34};
        for (int id = 159; id <= 164; ++id)
            s[id] = {100, 34};
        return s;
    }();
    return sizes;
}

TEST(Art, EveryBitmapHasItsIdSizeAndFormat)
{
    std::vector<int> ids;
    for (const auto& [id, size] : ExpectedBitmaps()) {
        ids.push_back(id);
        CxImage image = LoadBitmap(id);
        ASSERT_TRUE(image.IsValid()) << id;
        EXPECT_EQ(image.Width(), size.width) << id;
        EXPECT_EQ(image.Height(), size.height) << id;
        EXPECT_EQ(image.BitsPerPixel(), 24u) << id;
        EXPECT_FALSE(image.HasPalette()) << id;
        // Stored bottom-up without compression, as the resource loader wants.
        const std::vector<uint8_t> bytes = FileBytes("resources/bitmaps/" + std::to_string(id) + ".bmp");
        ASSERT_GE(bytes.size(), 54u);
        const int32_t height = int32_t(bytes[22] | bytes[23] << 8 | bytes[24] << 16 | uint32_t(bytes[25]) << 24);
        const uint32_t compression = bytes[30] | bytes[31] << 8 | bytes[32] << 16 | uint32_t(bytes[33]) << 24;
        EXPECT_GT(height, 0) << id;
        EXPECT_EQ(compression, 0u) << id;
    }
    EXPECT_EQ(art::BitmapIds(), ids);
}

int SearchTolerance(int id)
{
    if (id == 998 || id == 997 || id == 996)
        return 35;
    if (id == 197 || id == 198)
        return 50;
    return 25;
}

const std::vector<int> kGameTemplates = {988, 994, 204, 182, 189, 157, 176, 179, 998, 997, 996, 171, 173,
                                         174, 213, 172, 175, 995, 205, 197, 198, 187, 188, 180, 181, 177,
                                         178, 185, 186, 183, 184, 196, 199, 195, 194, 193, 192, 191, 190,
                                         201, 200, 203, 206, 207, 208, 209, 210, 211, 212};

// A flat patch of one colour matches a template at tolerance t exactly when
// every channel of the template spans at most 2t; each must span more.
TEST(Art, NoTemplateIsMatchedByAFlatPatch)
{
    for (int id : kGameTemplates) {
        CxImage t = LoadBitmap(id);
        ASSERT_TRUE(t.IsValid()) << id;
        int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
        for (int y = 0; y < t.Height(); ++y)
            for (int x = 0; x < t.Width(); ++x) {
                const RgbQuad q = t.PixelAt(x, y);
                const int channel[3] = {q.red, q.green, q.blue};
                for (int c = 0; c < 3; ++c) {
                    low[c] = std::min(low[c], channel[c]);
                    high[c] = std::max(high[c], channel[c]);
                }
            }
        const int span = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
        EXPECT_GT(span, 2 * SearchTolerance(id)) << id;
    }
}

// Alternatives of one row are different pictures: neither matches the other
// where they overlap, at the tolerance they are searched with.
TEST(Art, AlternativePicturesDiffer)
{
    const std::vector<std::vector<int>> rows = {{182, 189}, {157, 176, 179}, {998, 997, 996}, {173, 174, 213},
                                                {172, 175}, {197, 198},      {187, 188},      {180, 181},
                                                {177, 178}, {185, 186},      {183, 184},      {191, 190}};
    for (const auto& row : rows)
        for (size_t i = 0; i < row.size(); ++i)
            for (size_t j = i + 1; j < row.size(); ++j) {
                CxImage a = LoadBitmap(row[i]), b = LoadBitmap(row[j]);
                const int w = std::min(a.Width(), b.Width()), h = std::min(a.Height(), b.Height());
                int worst = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const RgbQuad p = a.PixelAt(x, a.Height() - 1 - y), q = b.PixelAt(x, b.Height() - 1 - y);
                        worst = std::max({worst, std::abs(p.red - q.red), std::abs(p.green - q.green),
                                          std::abs(p.blue - q.blue)});
                    }
                EXPECT_GT(worst, SearchTolerance(row[i])) << row[i] << " and " << row[j];
            }
}

TEST(Art, HintMarkerIsARedArrowOnPureWhite)
{
    CxImage marker = LoadBitmap(158);
    ASSERT_TRUE(marker.IsValid());
    auto at = [&](int x, int y) { return marker.PixelAt(x, 22 - y); };
    auto white = [](const RgbQuad& q) { return q.red == 255 && q.green == 255 && q.blue == 255; };
    int lowest = -1;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x) {
            const RgbQuad q = at(x, y);
            if (white(q))
                continue;
            lowest = std::max(lowest, y);
            // Arrow pixels are red, never near-white (which would be drawn as a halo).
            EXPECT_GT(q.red, 2 * std::max(q.green, q.blue)) << x << "," << y;
        }
    EXPECT_EQ(lowest, 14);
    EXPECT_FALSE(white(at(11, 14)));
    EXPECT_TRUE(white(at(10, 14)));
    EXPECT_TRUE(white(at(12, 14)));
    EXPECT_FALSE(white(at(11, 0)));
}

int Brightness(const CxImage& face)
{
    // The face's middle column, away from the lettering.
    int sum = 0;
    for (int y = 4; y < 30; ++y) {
        const RgbQuad q = face.PixelAt(5, 33 - y);
        sum += q.red + q.green + q.blue;
    }
    return sum;
}

TEST(Art, ButtonFacesShowTheirStates)
{
    const int rows[][4] = {{150, 151, 152, 164}, {153, 154, 155, 159}, {144, 145, 146, 162},
                           {147, 148, 149, 163}, {138, 139, 140, 160}, {141, 142, 143, 161}};
    for (const auto& row : rows) {
        CxImage normal = LoadBitmap(row[0]), hover = LoadBitmap(row[1]), pressed = LoadBitmap(row[2]),
                disabled = LoadBitmap(row[3]);
        EXPECT_GT(Brightness(hover), Brightness(normal)) << row[0];
        EXPECT_LT(Brightness(pressed), Brightness(normal)) << row[0];
        const RgbQuad red = normal.PixelAt(5, 17), grey = disabled.PixelAt(5, 17);
        EXPECT_GT(red.red, 2 * red.green) << row[0];
        EXPECT_LT(std::abs(grey.red - grey.blue), 20) << row[3];
        // Dark blue frame.
        const RgbQuad frame = normal.PixelAt(50, 32);
        EXPECT_GT(frame.blue, frame.red) << row[0];
        EXPECT_LT(frame.red, 60) << row[0];
    }
    // Faces of different buttons carry different lettering.
    EXPECT_NE(FileBytes("resources/bitmaps/150.bmp"), FileBytes("resources/bitmaps/153.bmp"));
    EXPECT_NE(FileBytes("resources/bitmaps/138.bmp"), FileBytes("resources/bitmaps/141.bmp"));
}

struct IconEntry {
    int width, height, bits;
};

std::vector<IconEntry> IconEntries(const std::vector<uint8_t>& ico)
{
    std::vector<IconEntry> entries;
    if (ico.size() < 6 || ico[0] || ico[1] || ico[2] != 1 || ico[3])
        return entries;
    const int count = ico[4] | ico[5] << 8;
    for (int i = 0; i < count && size_t(6 + 16 * i + 16) <= ico.size(); ++i) {
        const uint8_t* e = &ico[size_t(6 + 16 * i)];
        const uint32_t size = e[8] | e[9] << 8 | e[10] << 16 | uint32_t(e[11]) << 24;
        const uint32_t offset = e[12] | e[13] << 8 | e[14] << 16 | uint32_t(e[15]) << 24;
        if (offset + size > ico.size())
            return {};
        entries.push_back({e[0], e[1], e[6] | e[7] << 8});
    }
    return entries;
}

TEST(Art, IconsHoldTheirSizes)
{
    const struct {
        int id;
        std::vector<int> sizes;
    } cases[] = {{128, {32, 16}}, {133, {16}}, {134, {16}}};
    for (const auto& c : cases) {
        const std::vector<IconEntry> entries = IconEntries(FileBytes("resources/icons/" + std::to_string(c.id) + ".ico"));
        ASSERT_EQ(entries.size(), c.sizes.size()) << c.id;
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].width, c.sizes[i]) << c.id;
            EXPECT_EQ(entries[i].height, c.sizes[i]) << c.id;
            EXPECT_EQ(entries[i].bits, 32) << c.id;
        }
    }
}

TEST(Art, IconMaskFollowsTransparency)
{
    art::IconImage image;
    image.width = image.height = 2;
    image.pixels = {0xFF0000FFu, 0x00000000u, 0x7F00FF00u, 0x80FF0000u};
    const std::vector<uint8_t> ico = art::EncodeIcon({image});
    ASSERT_EQ(ico.size(), 6u + 16 + 40 + 16 + 8);
    const uint8_t* mask = &ico[6 + 16 + 40 + 16];
    // Rows bottom-up: the bottom row (alpha 0x7F, 0x80) first, then the top row.
    EXPECT_EQ(mask[0], 0x80);
    EXPECT_EQ(mask[4], 0x40);
}

} // namespace
