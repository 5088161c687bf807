#include "sim/BrowserPage.h"

#include "image/SmoothScale.h"
#include "sim/ScenePainter.h"
#include "art/Canvas.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace sim {

namespace {
constexpr uint32_t kBlankColour = 0xFFFFFF;

// The game page's source pixel shown at page-area pixel i of `length`,
// the page stretched to fill the area and enlarged by the zoom.
int SourceOf(int i, int sourceLength, int length, bool zoomed)
{
    const int64_t zoomNum = zoomed ? BrowserPage::kZoomDenominator : 1;
    const int64_t zoomDen = zoomed ? BrowserPage::kZoomNumerator : 1;
    return int(int64_t(i) * sourceLength * zoomNum / (int64_t(length) * zoomDen));
}
} // namespace

BrowserPage::BrowserPage(int width, int height, bool zoomed, double scale)
    : m_zoomed(zoomed), m_scale(scale > 0 ? scale : 1.0)
{
    SetSize(width, height);
}

void BrowserPage::SetSize(int width, int height)
{
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
}

int BrowserPage::FitWidth() const { return ScaledLength(kPageWidth, m_scale); }

int BrowserPage::FitHeight() const { return ScaledLength(kPageHeight, m_scale); }

bool BrowserPage::SizeFits() const { return m_width == FitWidth() && m_height == FitHeight(); }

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
    gameX = SourceOf(x, kPageWidth, m_width, m_zoomed);
    gameY = SourceOf(y, kPageHeight, m_height, m_zoomed);
    return true;
}

void BrowserPage::Render(const CxImage& gamePage, CxImage& out) const
{
    out = art::MakeImage(m_width, m_height, kBlankColour);
    const int sourceWidth = gamePage.Width(), sourceHeight = gamePage.Height();
    // Source column for every page-area column, computed once.
    std::vector<int> columns(static_cast<size_t>(m_width));
    for (int x = 0; x < m_width; ++x)
        columns[size_t(x)] = SourceOf(x, FitWidth(), m_width, m_zoomed);
    for (int y = 0; y < m_height; ++y) {
        const int gameY = SourceOf(y, FitHeight(), m_height, m_zoomed);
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
    if (!m_zoomed && !SizeFits())
        PasteHomeButton(gamePage, out);
}

// The site's home button keeps its own size (the page's scale) and its
// distance from the page area's right edge: copied 1:1 from where the game
// page shows it, moved with the right edge.
void BrowserPage::PasteHomeButton(const CxImage& gamePage, CxImage& out) const
{
    const PageRect home = HomeButtonRect();
    const int left = ScaledLength(home.left, m_scale) - 1, top = ScaledLength(home.top, m_scale) - 1;
    const int right = std::min(ScaledLength(home.right + 1, m_scale), int(gamePage.Width()) - 1);
    const int bottom = std::min(ScaledLength(home.bottom + 1, m_scale), int(gamePage.Height()) - 1);
    const int dx = m_width - FitWidth();
    for (int y = std::max(top, 0); y <= bottom && y < m_height; ++y) {
        const uint8_t* source = gamePage.RowBits(uint32_t(int(gamePage.Height()) - 1 - y));
        uint8_t* target = out.RowBits(uint32_t(m_height - 1 - y));
        for (int x = std::max(left, 0); x <= right; ++x) {
            if (x + dx >= 0 && x + dx < m_width)
                std::copy(source + 3 * x, source + 3 * x + 3, target + 3 * (x + dx));
        }
    }
}

} // namespace sim
