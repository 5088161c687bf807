// Speed of the pixel routines on a capture of the game's page size (848 x 600):
// a strict search over a quarter of it for a template that is not there, a
// loose search down a strip, the 400 colour counts of a board reading, and a
// counter reading. Prints one summary line last.
#include "pixels/ColourSearch.h"
#include "pixels/TemplateSearch.h"
#include "testsupport/PixelFixtures.h"
#include "textrecog/TextRecog.h"
#include "testsupport/GlyphPainter.h"

#include "bench/SummaryCollector.h"

#include <benchmark/benchmark.h>

#ifdef KEELMATE_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

#include <iostream>
#include <map>
#include <string>

using namespace fixtures;

namespace {

const uint32_t kPage = RgbColour(18, 42, 96);    // dark blue background
const uint32_t kWater = RgbColour(40, 110, 190); // board cells
const uint32_t kHit = RgbColour(200, 30, 30);
const uint32_t kMiss = RgbColour(230, 230, 230);
const Rect kQuarter{0, 0, 423, 299};
const Rect kStrip{700, 150, 755, 455};
const Rect kBoard{420, 250, 659, 469}; // 10 x 10 cells of 24 x 22
const Rect kCounter{100, 520, 189, 537};

// A page like the game's: a noisy browser bar, a plain background with
// textured panels, a board of cells and a number drawn in white on black.
CxImage GamePage()
{
    CxImage page = Solid(848, 600, kPage);
    Paste(page, Noise(848, 60, 11), 0, 0);
    Paste(page, Noise(180, 120, 12), 40, 120);
    Paste(page, Noise(120, 200, 13), 260, 80);
    Paste(page, Noise(56, 306, 14), 700, 150);
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            uint32_t colour = (row * 7 + col * 3) % 11 == 0 ? kHit : ((row + col) % 5 == 0 ? kMiss : kWater);
            Fill(page, Rect{kBoard.left + 24 * col, kBoard.top + 22 * row, kBoard.left + 24 * col + 22,
                            kBoard.top + 22 * row + 20},
                 colour);
        }
    Fill(page, Rect{kCounter.left - 10, kCounter.top - 4, kCounter.right + 10, kCounter.bottom + 4}, 0);
    PaintNumber(page, {33, 26, 29, 27, 34}, kCounter.left + 8, kCounter.top + 4, RgbColour(255, 255, 255), 0);
    return page;
}

// An anchor-like 11 x 11 corner: its first pixels are the page colour, so
// every background candidate passes the first-pixel test; it is absent.
CxImage AbsentCorner()
{
    CxImage corner = Solid(11, 11, RgbColour(250, 250, 250));
    Fill(corner, Rect{0, 0, 10, 2}, kPage);
    Fill(corner, Rect{0, 0, 2, 10}, kPage);
    Put(corner, 5, 1, RgbColour(251, 180, 20));
    return corner;
}

// A 23 x 23 piece of the strip with a quarter of its pixels changed: the
// loose search at 15 % passes it by and scans the whole strip.
CxImage AlteredStripPiece(const CxImage& page)
{
    CxImage piece = Solid(23, 23, 0);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x)
            Put(piece, x, y, (x + y) % 4 == 0 ? 0xFFFFFFu - Get(page, 720 + x, 300 + y) : Get(page, 720 + x, 300 + y));
    return piece;
}

struct Setup {
    Setup() : page(GamePage()), corner(AbsentCorner()), piece(AlteredStripPiece(page)) {}
    CxImage page, corner, piece;
};

Setup& Shared()
{
    static Setup setup;
    return setup;
}

void QuarterSearch(benchmark::State& state)
{
    ScopedCapture scope(Shared().page);
    for (auto _ : state) {
        Point found;
        bool hit = FindTemplate(Shared().corner, kQuarter, 25, found);
        if (hit)
            state.SkipWithError("the absent template was found");
        benchmark::DoNotOptimize(found);
    }
}

void StripLoose(benchmark::State& state)
{
    ScopedCapture scope(Shared().page);
    for (auto _ : state) {
        Point found;
        if (FindTemplateLoose(Shared().piece, kStrip, 25, found, 15))
            state.SkipWithError("the altered piece was found");
        benchmark::DoNotOptimize(found);
    }
}

void BoardCounts(benchmark::State& state)
{
    ScopedCapture scope(Shared().page);
    const uint32_t markers[4] = {kWater, kHit, kMiss, 0};
    for (auto _ : state) {
        int total = 0;
        for (int cell = 0; cell < 100; ++cell) {
            int x = kBoard.left + 24 * (cell % 10), y = kBoard.top + 22 * (cell / 10);
            for (uint32_t colour : markers)
                total += CountColour(colour, Rect{x, y, x + 23, y + 21}, 35);
        }
        if (total <= 0)
            state.SkipWithError("no marker pixel counted");
        benchmark::DoNotOptimize(total);
    }
}

void ReadCounter(benchmark::State& state)
{
    ScopedCapture scope(Shared().page);
    TextRecog recog;
    recog.Init(0, 0, 0, kCounterGlyphSet);
    for (auto _ : state) {
        std::string text = recog.ReadText(kCounter.left, kCounter.top, kCounter.right, kCounter.bottom,
                                          RgbColour(255, 255, 255), 0, false, 25, 1, true);
        if (text != "40213")
            state.SkipWithError(("read " + text).c_str());
        benchmark::DoNotOptimize(text);
    }
}

#ifdef KEELMATE_BENCH_OPENCV
// The same quarter search with OpenCV: squared differences at every position.
void OpenCvQuarter(benchmark::State& state)
{
    const CxImage& page = Shared().page;
    auto topDown = [](const CxImage& image, const Rect& r) {
        cv::Mat mat(int(r.Height()), int(r.Width()), CV_8UC3);
        for (int y = 0; y < mat.rows; ++y) {
            const uint8_t* row = image.RowBits(uint32_t(image.Height() - 1 - (r.top + y))) + 3 * r.left;
            std::copy(row, row + 3 * mat.cols, mat.ptr<uint8_t>(y));
        }
        return mat;
    };
    cv::Mat region = topDown(page, kQuarter);
    cv::Mat corner = topDown(Shared().corner, Rect{0, 0, 10, 10});
    cv::Mat result;
    for (auto _ : state) {
        cv::matchTemplate(region, corner, result, cv::TM_SQDIFF);
        double best;
        cv::minMaxLoc(result, &best);
        benchmark::DoNotOptimize(best);
    }
}
#endif

} // namespace

int main(int argc, char** argv)
{
    benchmark::RegisterBenchmark("quarter_search", QuarterSearch)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("strip_loose", StripLoose)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("board_counts", BoardCounts)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("readtext", ReadCounter)->Unit(benchmark::kMicrosecond);
#ifdef KEELMATE_BENCH_OPENCV
    benchmark::RegisterBenchmark("opencv_quarter", OpenCvQuarter)->Unit(benchmark::kMicrosecond);
#endif
    benchmark::Initialize(&argc, argv);
    SummaryCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    auto figure = [&](const char* name) { return collector.Figure(name); };
    std::cout << "pixels: quarter_search_us=" << figure("quarter_search") << " strip_loose_us=" << figure("strip_loose")
              << " board_counts_us=" << figure("board_counts") << " readtext_us=" << figure("readtext")
              << " opencv_quarter_us=" << figure("opencv_quarter") << std::endl;
    return 0;
}
