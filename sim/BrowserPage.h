#pragma once
// The browser's side of the game page: the page area's size, which the game
// stretches its 848 x 600 page to fill, and the zoom, which enlarges
// everything from the page's top-left corner until the zoom reset
// (Ctrl+0) puts it back to 100 %. The site's home button stays at the page's
// top right at its own size whatever the page size. On a screen scaled by
// `scale` (1.5 at 144 dots per inch) the browser draws everything that much
// larger in physical pixels: the page fits at 848 x 600 times the scale.
// Maps page-area pixels to game-page pixels for clicks and renders what the
// page area shows.

#include "image/CxImage.h"

namespace sim {

class BrowserPage {
public:
    // The zoom a zoomed page starts at, as a fraction.
    static constexpr int kZoomNumerator = 5;
    static constexpr int kZoomDenominator = 4;

    BrowserPage(int width, int height, bool zoomed, double scale = 1.0);

    void SetSize(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Zoomed() const { return m_zoomed; }
    double Scale() const { return m_scale; }
    // The page area's size at which the game is drawn without stretching:
    // 848 x 600 at the page's scale (1060 x 750 at 1.25).
    int FitWidth() const;
    int FitHeight() const;
    // The page area is the game's own size at the page's scale.
    bool SizeFits() const;
    // Ctrl+0; true when the zoom changed.
    bool ResetZoom();

    // The game-page point (848 x 600 page pixels) shown at a page-area
    // point; false outside the page area.
    bool ToGamePage(int x, int y, int& gameX, int& gameY) const;
    // What the page area shows of the game page drawn at the page's scale
    // (FitWidth() x FitHeight(), 24 bits): a picture of Width() x Height().
    void Render(const CxImage& gamePage, CxImage& out) const;

private:
    void PasteHomeButton(const CxImage& gamePage, CxImage& out) const;

    int m_width;
    int m_height;
    bool m_zoomed;
    double m_scale;
};

} // namespace sim
