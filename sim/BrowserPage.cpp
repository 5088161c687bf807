#include "sim/BrowserPage.h"

#include "sim/ScenePainter.h"
#include "tools/art/Canvas.h"
#include "tools/art/GamePictures.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sim {

namespace {
// The home button's centre from the page area's top-right corner.
constexpr int kHomeFromRight = kPageWidth - 826;
constexpr int kHomeY = 56;
constexpr uint32_t kBlankColour = 0xFFFFFF;
} // namespace

BrowserPage::BrowserPage(int width, int height, bool zoomed) : m_zoomed(zoomed) { SetSize(width, height); }

void BrowserPage::SetSize(int width, int height)
{
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
}

bool BrowserPage::SizeFits() const { return m_width == kPageWidth && m_height == kPageHeight; }

bool BrowserPage::ResetZoom()
{
    const bool changed = m_zoomed;
    m_zoomed = false;
    return changed;
}

bool BrowserPage::ToGamePage(int x, int y, int& gameX, int& gameY) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return false;
    const int64_t zoomNum = m_zoomed ? kZoomDenominator : 1, zoomDen = m_zoomed ? kZoomNumerator : 1;
    gameX = int(int64_t(x) * kPageWidth * zoomNum / (int64_t(m_width) * zoomDen));
    gameY = int(int64_t(y) * kPageHeight * zoomNum / (int64_t(m_height) * zoomDen));
    return true;
}

void BrowserPage::Render(const CxImage& gamePage, CxImage& out) const
{
    out = art::MakeImage(m_width, m_height, kBlankColour);
    const int sourceWidth = gamePage.Width(), sourceHeight = gamePage.Height();
    // Game-page column for every page-area column, computed once.
    std::vector<int> columns(static_cast<size_t>(m_width));
    for (int x = 0; x < m_width; ++x) {
        int gameX = 0, gameY = 0;
        ToGamePage(x, 0, gameX, gameY);
        columns[size_t(x)] = gameX;
    }
    for (int y = 0; y < m_height; ++y) {
        int gameX = 0, gameY = 0;
        ToGamePage(0, y, gameX, gameY);
        if (gameY >= sourceHeight)
            continue;
        const uint8_t* source = gamePage.RowBits(uint32_t(sourceHeight - 1 - gameY));
        uint8_t* target = out.RowBits(uint32_t(m_height - 1 - y));
        for (int x = 0; x < m_width; ++x) {
            const int gx = columns[size_t(x)];
            if (gx < sourceWidth)
                std::copy(source + 3 * gx, source + 3 * gx + 3, target + 3 * x);
        }
    }
    if (!m_zoomed && !SizeFits()) {
        art::Canvas canvas(out);
        art::DrawHomeButton(canvas, m_width - kHomeFromRight, kHomeY);
    }
}

} // namespace sim
