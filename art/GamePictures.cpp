#include "art/GamePictures.h"

#include "art/PixelFont.h"
#include "game/ScreenState.h"

#include <cmath>
#include <vector>

namespace art {

namespace {

constexpr uint32_t Rgb(int r, int g, int b) { return RgbColour(uint8_t(r), uint8_t(g), uint8_t(b)); }

constexpr double kPi = 3.14159265358979323846;
constexpr uint32_t kHeaderBlue = Rgb(14, 22, 44);
constexpr uint32_t kWhite = Rgb(255, 255, 255);

TextStyle Bold(uint32_t colour)
{
    TextStyle style;
    style.colour = colour;
    style.bold = true;
    return style;
}

} // namespace

void DrawHomeButton(Canvas& canvas, int cx, int cy)
{
    canvas.FillRect(cx - 11, cy - 11, cx + 11, cy + 11, kHeaderBlue);
    canvas.FillRoundRect(cx - 11, cy - 11, cx + 11, cy + 11, 5, Rgb(84, 124, 210));
    canvas.FillRoundRectGradient(cx - 10, cy - 10, cx + 10, cy + 10, 4, Rgb(40, 72, 156), Rgb(14, 32, 92));
    canvas.FillTriangle(cx - 7.5, cy - 0.5, cx + 0.5, cy - 8.5, cx + 8.5, cy - 0.5, kWhite);
    canvas.FillRect(cx - 5, cy - 1, cx + 5, cy + 7, kWhite);
    canvas.FillRect(cx + 3, cy - 7, cx + 4, cy - 4, kWhite);
    canvas.FillRect(cx - 1, cy + 3, cx + 1, cy + 7, Rgb(14, 32, 92));
}

void DrawWelcomePanel(Canvas& canvas, int x0, int y0)
{
    canvas.FillRect(x0 - 14, y0 - 14, x0 + 344, y0 + 244, Rgb(10, 18, 36));
    canvas.FillRoundRect(x0 - 9, y0 - 9, x0 + 334, y0 + 234, 10, Rgb(240, 246, 255));
    canvas.FillRoundRectGradient(x0 - 7, y0 - 7, x0 + 332, y0 + 232, 8, Rgb(44, 112, 204), Rgb(18, 56, 128));
    TextStyle title = Bold(kWhite);
    title.scale = 2;
    title.shadow = true;
    title.shadowColour = Rgb(12, 36, 90);
    DrawText(canvas, x0 + 24, y0 + 18, "NAVAL BATTLE", title);
    TextStyle line;
    line.colour = Rgb(200, 224, 255);
    DrawText(canvas, x0 + 26, y0 + 46, "SINK THE ENEMY FLEET", line);
    DrawText(canvas, x0 + 26, y0 + 58, "BEFORE IT SINKS YOURS", line);
    // A little fleet on the horizon.
    for (int i = 0; i < 3; ++i) {
        int sx = x0 + 200 + i * 38, sy = y0 + 210;
        canvas.FillTriangle(sx, sy - 6, sx + 28, sy - 6, sx + 22, sy + 1, Rgb(12, 34, 80));
        canvas.FillRect(sx + 8, sy - 12, sx + 16, sy - 7, Rgb(12, 34, 80));
        canvas.FillRect(sx + 11, sy - 18, sx + 12, sy - 13, Rgb(12, 34, 80));
    }
    for (int x = x0 + 10; x < x0 + 322; ++x) {
        int wave = int(std::lround(2 * std::sin((x - x0) * 0.21)));
        canvas.Set(x, y0 + 214 + wave, Rgb(120, 180, 240));
    }
}

void DrawSquareButton(Canvas& canvas, int hx, int hy)
{
    canvas.FillRoundRectGradient(hx - 20, hy - 13, hx + 101, hy + 12, 12, Rgb(34, 86, 178), Rgb(12, 38, 98));
    DrawText(canvas, hx + 32, hy - 3, "PLAY", Bold(kWhite));
    // The yellow square, opaque so that its cut-out never depends on the bar.
    const int l = hx - 16, t = hy - 14, r = hx + 16, b = hy + 13;
    canvas.FillRect(l, t, r, b, Rgb(176, 104, 0));
    canvas.VerticalGradient(l + 1, t + 1, r - 1, b - 1, Rgb(255, 228, 70), Rgb(244, 184, 16));
    canvas.FillRect(l + 1, t + 1, r - 1, t + 2, Rgb(255, 244, 170));
    canvas.FillRect(l + 1, t + 1, l + 2, b - 1, Rgb(255, 244, 170));
    canvas.FillRect(l + 1, b - 2, r - 1, b - 1, Rgb(214, 146, 0));
    canvas.FillRect(r - 2, t + 3, r - 1, b - 1, Rgb(214, 146, 0));
    canvas.FillTriangle(hx - 5, hy - 8, hx - 5, hy + 8, hx + 8, hy, Rgb(20, 50, 124));
}

void DrawMessageBox(Canvas& canvas, int x0, int y0)
{
    const uint32_t plate = Rgb(26, 34, 40);
    canvas.FillRoundRect(x0 - 32, y0 - 87, x0 + 432, y0 + 192, 9, Rgb(96, 116, 92));
    canvas.FillRoundRect(x0 - 30, y0 - 85, x0 + 430, y0 + 190, 8, plate);
    canvas.VerticalGradient(x0 - 24, y0 - 79, x0 + 424, y0 - 20, Rgb(62, 82, 70), Rgb(36, 48, 44));
    TextStyle title = Bold(Rgb(232, 242, 222));
    title.shadow = true;
    title.shadowColour = Rgb(20, 28, 24);
    DrawText(canvas, x0 - 8, y0 - 53, "BATTLE REPORT", title);
    // The grey-green frame: a light line, three pixels of frame, a dark line.
    canvas.FillRect(x0 - 5, y0 - 5, x0 + 405, y0 + 170, Rgb(176, 196, 150));
    canvas.FillRect(x0 - 4, y0 - 4, x0 + 405, y0 + 170, Rgb(70, 86, 62));
    canvas.FillRect(x0 - 4, y0 - 4, x0 + 404, y0 + 169, Rgb(122, 142, 108));
    canvas.FillRect(x0 - 1, y0 - 1, x0 + 401, y0 + 166, Rgb(58, 72, 52));
    canvas.FillRect(x0, y0, x0 + 400, y0 + 165, Rgb(20, 40, 36));
    canvas.Set(x0 - 5, y0 - 5, plate);
    canvas.Set(x0 - 4, y0 - 4, Rgb(150, 172, 128));
    TextStyle text;
    text.colour = Rgb(204, 224, 194);
    DrawText(canvas, x0 + 24, y0 + 30, "ALL SHIPS ARE IN POSITION", text);
    DrawText(canvas, x0 + 24, y0 + 46, "THE ENEMY FLEET IS READY", text);
    DrawText(canvas, x0 + 24, y0 + 62, "PRESS OK TO START THE BATTLE", text);
}

void DrawOkButton(Canvas& canvas, int hx, int hy)
{
    const int l = hx - 18, t = hy - 8, r = hx + 18, b = hy + 8;
    canvas.FillRect(l, t, r, b, Rgb(44, 58, 52));
    canvas.FillRoundRect(l, t, r, b, 4, Rgb(110, 12, 12));
    canvas.FillRoundRectGradient(l + 1, t + 1, r - 1, b - 1, 3, Rgb(244, 92, 76), Rgb(168, 20, 20));
    DrawTextCentred(canvas, hx + 1, hy - 3, "OK", Bold(kWhite));
}

void DrawRoundBadge(Canvas& canvas, int x0, int y0, int variant)
{
    const double cx = x0 + 17, cy = y0 + 17, radius = 24;
    canvas.FillRect(x0 - 8, y0 - 8, x0 + 50, y0 + 50, Rgb(30, 36, 52));
    if (variant == 0) {
        canvas.FillDisc(cx, cy, radius, Rgb(16, 58, 150));
        canvas.FillDisc(cx, cy, radius - 2, Rgb(36, 116, 226));
        canvas.FillDisc(cx - 6, cy - 6, 10, Rgb(76, 150, 240));
    } else {
        canvas.FillDisc(cx, cy, radius + 3, Rgb(110, 190, 255));
        canvas.FillDisc(cx, cy, radius, Rgb(200, 234, 255));
        canvas.FillDisc(cx, cy, radius - 2, Rgb(70, 152, 250));
        canvas.FillDisc(cx - 6, cy - 6, 10, Rgb(130, 196, 255));
    }
    // A white star in the middle.
    for (int k = 0; k < 5; ++k) {
        double a = -kPi / 2 + k * 2 * kPi / 5;
        double b = a + 2 * kPi / 5 * 2;
        canvas.FillTriangle(cx, cy, cx + 13 * std::cos(a), cy + 13 * std::sin(a), cx + 13 * std::cos(b),
                            cy + 13 * std::sin(b), kWhite);
    }
}

void RedButtonSize(RedButton style, int& width, int& height)
{
    switch (style) {
    case RedButton::Continue: width = 101; height = 29; return;
    case RedButton::Fleet: width = 108; height = 32; return;
    case RedButton::Ships: width = 108; height = 32; return;
    case RedButton::Retreat: width = 65; height = 31; return;
    case RedButton::Salvo: width = 52; height = 24; return;
    case RedButton::Reveal: width = 78; height = 33; return;
    case RedButton::Repair: width = 79; height = 34; return;
    }
    width = height = 0;
}

void DrawRedButton(Canvas& canvas, RedButton style, int variant, int left, int top)
{
    int width = 0, height = 0;
    RedButtonSize(style, width, height);
    const int right = left + width - 1, bottom = top + height - 1;
    struct Look {
        uint32_t rim, faceTop, faceBottom, hoverTop, hoverBottom;
        const char* label;
    };
    Look look{};
    switch (style) {
    case RedButton::Continue:
        look = {Rgb(120, 16, 16), Rgb(236, 70, 60), Rgb(176, 20, 20), Rgb(255, 116, 100), Rgb(206, 44, 38), "CONTINUE"};
        break;
    case RedButton::Fleet:
        look = {Rgb(30, 40, 92), Rgb(228, 62, 56), Rgb(160, 16, 20), Rgb(255, 120, 104), Rgb(200, 40, 40), "READY"};
        break;
    case RedButton::Ships:
        look = {Rgb(20, 112, 60), Rgb(222, 56, 48), Rgb(150, 14, 18), Rgb(255, 110, 96), Rgb(194, 36, 34), "AUTO PLACE"};
        break;
    case RedButton::Retreat:
        look = {Rgb(60, 6, 10), Rgb(132, 24, 30), Rgb(92, 12, 18), Rgb(168, 44, 50), Rgb(124, 26, 30), "RETREAT"};
        break;
    case RedButton::Salvo:
        look = {Rgb(214, 170, 50), Rgb(236, 70, 60), Rgb(170, 20, 20), Rgb(255, 118, 100), Rgb(204, 44, 40), "SALVO"};
        break;
    case RedButton::Reveal:
        look = {Rgb(40, 90, 200), Rgb(236, 70, 60), Rgb(170, 20, 20), Rgb(255, 118, 100), Rgb(204, 44, 40), "REVEAL"};
        break;
    case RedButton::Repair:
        look = {Rgb(236, 236, 236), Rgb(236, 70, 60), Rgb(170, 20, 20), Rgb(255, 118, 100), Rgb(204, 44, 40), "REPAIR"};
        break;
    }
    const bool hover = variant == 1;
    canvas.FillRect(left - 3, top - 3, right + 3, bottom + 3, Rgb(12, 14, 22));
    canvas.FillRoundRect(left, top, right, bottom, 6, look.rim);
    canvas.FillRoundRectGradient(left + 2, top + 2, right - 2, bottom - 2, 4, hover ? look.hoverTop : look.faceTop,
                                 hover ? look.hoverBottom : look.faceBottom);
    if (style == RedButton::Retreat) {
        // Diagonal hatching gives the dark plate a pattern no flat patch has.
        for (int y = top + 2; y <= bottom - 2; ++y)
            for (int x = left + 3; x <= right - 3; ++x)
                if ((x - left + y - top) % 5 == 0)
                    canvas.Set(x, y, hover ? Rgb(244, 128, 120) : Rgb(190, 56, 62));
                else if ((x - left + y - top) % 5 == 2)
                    canvas.Set(x, y, Rgb(40, 0, 6));
    } else {
        // Gloss on the upper half.
        int glossBottom = top + (bottom - top) / 2 - 1;
        for (int y = top + 3; y <= glossBottom; ++y)
            for (int x = left + 4; x <= right - 4; ++x)
                canvas.Blend(x, y, kWhite, 70 - (y - top) * 8);
    }
    TextStyle label = Bold(kWhite);
    label.shadow = true;
    label.shadowColour = Rgb(70, 0, 0);
    int textY = top + (bottom - top + 1) / 2 - 3;
    if (style == RedButton::Retreat)
        textY += 3;
    DrawTextCentred(canvas, (left + right) / 2 + 1, textY, look.label, label);
}

void DrawFleetPanelFrame(Canvas& canvas, int x0, int y0, int variant)
{
    static const uint32_t kFrame[] = {Rgb(128, 22, 26), Rgb(22, 108, 52), Rgb(112, 16, 22)};
    static const uint32_t kLine[] = {Rgb(206, 74, 64), Rgb(90, 200, 110), Rgb(226, 186, 70)};
    const uint32_t halo = Rgb(8, 14, 28);
    const int right = x0 + 134, bottom = y0 + 292;
    canvas.FillRect(x0 - 8, y0 - 8, right + 8, bottom + 8, halo);
    canvas.FillRect(x0 - 3, y0 - 3, right + 3, bottom + 3, kFrame[variant]);
    canvas.FrameRect(x0, y0, right, bottom, kLine[variant]);
    canvas.VerticalGradient(x0 + 1, y0 + 1, right - 1, bottom - 1, Rgb(18, 30, 56), Rgb(10, 18, 36));
    // Bevelled outer corners.
    canvas.Set(x0 - 3, y0 - 3, halo);
    canvas.Set(right + 3, y0 - 3, halo);
    canvas.Set(x0 - 3, bottom + 3, halo);
    canvas.Set(right + 3, bottom + 3, halo);
    if (variant == 2) // the gold-lined frame carries rivets
        for (int x = x0 + 20; x < right; x += 24)
            canvas.Set(x, y0 - 2, kLine[2]);
    // The player's own waters: a small grid with the fleet on it.
    static const ShipOnGrid kShips[] = {{1, 1, 5, true}, {3, 7, 4, false}, {5, 0, 4, true},
                                        {7, 5, 3, true}, {2, 8, 3, false}, {8, 1, 2, true}};
    DrawShipGrid(canvas, x0 + 12, y0 + 14, 11, kShips, 6);
    TextStyle caption = Bold(Rgb(232, 196, 100));
    DrawText(canvas, x0 + 12, y0 + 134, "YOUR FLEET", caption);
    DrawText(canvas, x0 + 12, y0 + 182, "ENEMY SHIPS", caption);
}

void DrawShipGrid(Canvas& canvas, int left, int top, int cell, const ShipOnGrid* ships, int shipCount)
{
    const int size = 10 * cell;
    canvas.FillRect(left, top, left + size, top + size, Rgb(20, 62, 110));
    for (int i = 0; i <= 10; ++i) {
        canvas.FillRect(left + cell * i, top, left + cell * i, top + size, Rgb(44, 92, 146));
        canvas.FillRect(left, top + cell * i, left + size, top + cell * i, Rgb(44, 92, 146));
    }
    const int inset = cell / 6 + 1, radius = cell / 4 + 1;
    for (int k = 0; k < shipCount; ++k) {
        const ShipOnGrid& ship = ships[k];
        const int l = left + cell * ship.col + inset, t = top + cell * ship.row + inset;
        const int r = l + (ship.across ? cell * ship.length : cell) - 2 * inset;
        const int b = t + (ship.across ? cell : cell * ship.length) - 2 * inset;
        canvas.FillRoundRect(l, t, r, b, radius, Rgb(150, 160, 172));
        if (cell >= 16) // a deck highlight where there is room for one
            canvas.FillRoundRect(l + 2, t + 2, r - 2, t + 5, 2, Rgb(196, 204, 214));
    }
}

void DrawBorderedPanel(Canvas& canvas, int left, int top, int right, int bottom, int radius, uint32_t border,
                       uint32_t fill)
{
    canvas.FillRoundRect(left, top, right, bottom, radius, border);
    canvas.FillRoundRect(left + 2, top + 2, right - 2, bottom - 2, radius - 1, fill);
}

void DrawPlayAgainButton(Canvas& canvas, int hx, int hy, int variant, bool label, bool rim)
{
    static const uint32_t kEdge[] = {Rgb(255, 150, 0), Rgb(255, 172, 40), Rgb(232, 128, 0)};
    static const uint32_t kTop[] = {Rgb(255, 238, 130), Rgb(255, 248, 186), Rgb(246, 212, 64)};
    static const uint32_t kBottom[] = {Rgb(250, 196, 16), Rgb(255, 214, 64), Rgb(226, 162, 0)};
    canvas.FillRect(hx - 8, hy - 18, hx + 160, hy + 20, Rgb(34, 24, 56));
    if (rim)
        canvas.FillRoundRect(hx + 10, hy + 8, hx + 147, hy + 15, 3, Rgb(236, 134, 0));
    // The orange edge runs round the left end and along the bottom; the top stays light.
    canvas.FillRoundRect(hx - 3, hy - 11, hx + 152, hy + 11, 9, kEdge[variant]);
    canvas.FillRoundRectGradient(hx - 1, hy - 11, hx + 150, hy + 9, 8, kTop[variant], kBottom[variant]);
    TextStyle text = Bold(Rgb(255, 216, 64));
    if (label) {
        canvas.FillRoundRect(hx + 32, hy - 9, hx + 146, hy + 8, 4, Rgb(33, 33, 33));
    } else {
        text.colour = Rgb(172, 92, 0);
    }
    DrawTextCentred(canvas, hx + 89, hy - 4, "PLAY AGAIN", text);
}

void DrawStonePlate(Canvas& canvas, int x0, int y0, int left, int top, int right, int bottom)
{
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            int u = x - x0, v = y - y0;
            // Fine grain plus soft blotches, both fixed to the origin.
            int grain = (Noise(u, v, 171) - 128) / 4;
            int bu = (u + 4096) / 6, bv = (v + 4096) / 6;
            int blotch = (Noise(bu, bv, 17) - 128) / 6;
            int level = 132 + grain + blotch;
            canvas.Set(x, y, Rgb(level - 4, level, level + 6));
        }
    canvas.FrameRect(left, top, right, bottom, Rgb(52, 54, 62));
    canvas.FrameRect(left + 1, top + 1, right - 1, bottom - 1, Rgb(180, 184, 192));
}

void DrawBarButton(Canvas& canvas, int hx, int hy, int variant)
{
    static const uint32_t kBand[] = {Rgb(255, 140, 20), Rgb(255, 162, 52), Rgb(40, 110, 210)};
    static const uint32_t kTop[] = {Rgb(255, 242, 112), Rgb(255, 250, 172), Rgb(156, 212, 246)};
    static const uint32_t kBottom[] = {Rgb(244, 204, 40), Rgb(255, 222, 84), Rgb(108, 178, 236)};
    static const uint32_t kEnd[] = {Rgb(196, 98, 0), Rgb(214, 120, 20), Rgb(28, 78, 168)};
    const int left = hx - 5, right = hx + 78;
    canvas.FillRect(hx - 9, hy - 16, hx + 82, hy + 16, Rgb(20, 30, 50));
    canvas.FillRect(left, hy - 13, right, hy - 10, kBand[variant]);
    canvas.VerticalGradient(left, hy - 9, right, hy + 11, kTop[variant], kBottom[variant]);
    canvas.FillRect(left, hy + 12, right, hy + 13, kBand[variant]);
    canvas.FillRect(left, hy - 13, left, hy + 13, kEnd[variant]);
    canvas.FillRect(right, hy - 13, right, hy + 13, kEnd[variant]);
    TextStyle text = Bold(variant == 2 ? Rgb(16, 48, 110) : Rgb(110, 54, 0));
    DrawTextCentred(canvas, hx + 41, hy - 3, "NEXT ROUND", text);
}

void DrawFleetBar(Canvas& canvas, int x, int y, int width, bool afloat)
{
    // Black runs per bar width, chosen so that no bar holds another bar's
    // pattern of runs and gaps.
    struct Runs {
        int width;
        std::vector<int> runs;
    };
    static const Runs kRuns[] = {{19, {15}},         {34, {14, 14}},     {32, {13, 13}},
                                 {46, {12, 14, 12}}, {47, {13, 12, 14}}, {66, {14, 13, 16, 13}}};
    const std::vector<int>* runs = nullptr;
    for (const Runs& r : kRuns)
        if (r.width == width)
            runs = &r.runs;
    canvas.FillRect(x, y, x + width - 1, y + 3, Rgb(250, 250, 250));
    if (!runs)
        return;
    int sx = x + 2;
    for (int w : *runs) {
        canvas.FillRect(sx, y, sx + w - 1, y, afloat ? Rgb(72, 72, 78) : Rgb(236, 80, 70));
        canvas.FillRect(sx, y + 1, sx + w - 1, y + 3, afloat ? Rgb(0, 0, 0) : Rgb(176, 20, 20));
        sx += w + 2;
    }
}

void DrawTurnLamp(Canvas& canvas, int x, int y, int shade, bool on)
{
    canvas.FillRect(x, y, x + 6, y + 6, Rgb(40, 44, 52));
    if (!on) {
        canvas.FillDisc(x + 3, y + 3, 3.2, Rgb(34, 58, 42));
        return;
    }
    canvas.FillDisc(x + 3, y + 3, 3.2, shade == 0 ? Rgb(40, 204, 72) : Rgb(18, 140, 60));
    canvas.FillDisc(x + 2.2, y + 2.2, 1.2, shade == 0 ? Rgb(180, 255, 176) : Rgb(96, 224, 124));
}

void DrawWeaponBanner(Canvas& canvas, int x, int y)
{
    const uint32_t ochre = Rgb(196, 142, 44);
    canvas.FillRect(x - 2, y - 2, x + 92, y + 10, ochre);
    // Swallow-tail notch at the left end.
    canvas.FillTriangle(x - 3, y - 3, x + 1.5, y + 4, x - 3, y + 11, Rgb(16, 24, 44));
    for (int j = y - 2; j <= y + 10; ++j)
        for (int i = x + 1; i <= x + 92; ++i)
            if ((i - x + j - y) % 3 == 0)
                canvas.Set(i, j, Rgb(150, 100, 24));
    canvas.FillRect(x + 1, y - 2, x + 92, y - 1, Rgb(236, 192, 100));
    canvas.FillRect(x + 12, y, x + 70, y + 8, ochre);
    DrawText(canvas, x + 14, y + 1, "WEAPONS", Bold(Rgb(70, 40, 10)));
}

void DrawWeaponIcon(Canvas& canvas, int position, int cx, int cy)
{
    const uint32_t dark = Rgb(16, 20, 28), grey = Rgb(150, 154, 160), light = Rgb(204, 208, 214);
    const uint32_t white = Rgb(250, 250, 250), shadow = Rgb(88, 92, 100), red = Rgb(222, 40, 40);
    canvas.FillRect(cx - 8, cy - 8, cx + 8, cy + 8, dark);
    switch (position) {
    case element::kColumnWeapon: // bomb with a white fuse spark
        canvas.FillDisc(cx - 0.5, cy + 0.5, 4.6, grey);
        canvas.FillDisc(cx - 2, cy - 1, 1.4, white);
        canvas.Line(cx + 3, cy - 3, cx + 5, cy - 5, white);
        canvas.Line(cx + 5, cy - 3, cx + 3, cy - 5, white);
        break;
    case element::kFiveInRowWeapon: // radar grid in grey and white squares
        for (int j = -4; j <= 4; ++j)
            for (int i = -4; i <= 4; ++i)
                canvas.Set(cx + i, cy + j, ((i + 4) / 3 + (j + 4) / 3) % 2 ? white : grey);
        break;
    case element::kSpacedFourWeapon: // grey block with one red diagonal stripe
        canvas.FillRect(cx - 4, cy - 4, cx + 4, cy + 4, grey);
        for (int k = -4; k <= 4; ++k) {
            canvas.Set(cx + k, cy - k, red);
            canvas.Set(cx + k + 1, cy - k, red);
        }
        break;
    case element::kPlainWeaponA: // gear: grey with holes
        canvas.FillDisc(cx, cy, 4.8, grey);
        canvas.FillRect(cx - 1, cy - 4, cx + 1, cy + 4, Rgb(76, 80, 88));
        canvas.FillRect(cx - 4, cy - 1, cx + 4, cy + 1, Rgb(76, 80, 88));
        canvas.FillRect(cx, cy, cx, cy, light);
        break;
    case element::kPlainWeaponB: // missile with a red nose
        canvas.FillRect(cx - 5, cy - 1, cx + 2, cy + 1, grey);
        canvas.FillRect(cx - 5, cy - 3, cx - 4, cy + 3, shadow);
        canvas.FillRect(cx + 3, cy - 1, cx + 5, cy + 1, red);
        canvas.Set(cx + 5, cy - 1, dark);
        canvas.Set(cx + 5, cy + 1, dark);
        canvas.FillRect(cx - 3, cy - 1, cx + 1, cy - 1, light);
        break;
    case element::kColumnOfThreeWeapon: // three grey bars
        for (int k = 0; k < 3; ++k)
            canvas.FillRect(cx - 6, cy - 4 + 3 * k, cx + 6 - 2 * k, cy - 3 + 3 * k, k == 0 ? light : grey);
        break;
    case element::kPlainWeaponC: // round sight
        canvas.Ring(cx, cy, 6.2, 2.2, grey);
        canvas.FillRect(cx, cy - 6, cx, cy + 6, light);
        canvas.FillRect(cx - 6, cy, cx + 6, cy, light);
        canvas.FillDisc(cx, cy, 1.2, red);
        break;
    case element::kCrossWeapon: // grey plate with two red stripes
        canvas.FillRect(cx - 7, cy - 5, cx + 7, cy + 5, grey);
        canvas.FillRect(cx - 3, cy - 5, cx - 2, cy + 5, red);
        canvas.FillRect(cx + 2, cy - 5, cx + 3, cy + 5, red);
        canvas.FillRect(cx - 7, cy - 5, cx + 7, cy - 5, light);
        break;
    case element::kRowWeapon: // aeroplane, grey with white wings
        canvas.FillRect(cx - 7, cy - 1, cx + 6, cy + 1, grey);
        canvas.FillTriangle(cx - 2, cy - 1, cx + 2, cy - 1, cx - 3, cy - 6, white);
        canvas.FillTriangle(cx - 2, cy + 1, cx + 2, cy + 1, cx - 3, cy + 6, white);
        canvas.FillRect(cx - 7, cy - 3, cx - 6, cy + 3, light);
        canvas.Set(cx + 7, cy, grey);
        break;
    default:
        break;
    }
}

} // namespace art
