#include "sim/ScenePainter.h"

#include "image/SmoothScale.h"

#include "textrecog/GlyphTemplates.h"
#include "art/Canvas.h"
#include "art/GamePictures.h"
#include "art/PixelFont.h"
#include "game/ScreenState.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sim {

using art::Canvas;

namespace {

constexpr uint32_t Rgb(int r, int g, int b) { return RgbColour(uint8_t(r), uint8_t(g), uint8_t(b)); }

constexpr int kHomeX = 826;
constexpr int kHomeY = 56;

PageRect Box(int left, int top, int right, int bottom) { return PageRect{left, top, right, bottom}; }

// Where each element's picture goes, relative to the origin, whatever is drawn.
struct RedPlace {
    int position;
    art::RedButton style;
    int dx, dy; // top-left of the button from the origin
};
const RedPlace kRedButtons[] = {
    {element::kContinueButton, art::RedButton::Continue, 558, 420},
    {element::kRetreatButton, art::RedButton::Retreat, 654, 340},
    {element::kSalvoButton, art::RedButton::Salvo, 327, 264},
    {element::kRevealButton, art::RedButton::Reveal, 410, 346},
    {element::kRepairButton, art::RedButton::Repair, 316, 250},
    {element::kShipsButton, art::RedButton::Ships, -228, 279},
    {element::kFleetButton, art::RedButton::Fleet, -228, 230},
};

struct BarPlace {
    int position, dx, dy, width;
};
const BarPlace kBars[] = {
    {element::kFleetBar2, 6, 201, 19},
    {element::kFleetBar4A, 7, 268, 46},
    {element::kFleetBar3A, 8, 233, 34},
    {element::kFleetBar3B, 81, 268, 32},
    {element::kFleetBar4B, 68, 235, 47},
    {element::kFleetBar5, 49, 201, 66},
};

struct IconPlace {
    int position, dx, dy; // centre from the origin
};
const IconPlace kIcons[] = {
    {element::kColumnWeapon, 649, 53},
    {element::kFiveInRowWeapon, 648, 52},
    {element::kSpacedFourWeapon, 621, 53},
    {element::kPlainWeaponA, 624, 53},
    {element::kPlainWeaponB, 611, 53},
    {element::kColumnOfThreeWeapon, 636, 53},
    {element::kPlainWeaponC, 632, 53},
    {element::kCrossWeapon, 607, 52},
    {element::kRowWeapon, 596, 53},
};

// The two turn lamps (first shade, second shade), top-left from the origin.
constexpr int kLampDx[2] = {579, 587};
constexpr int kLampDy = 156;
constexpr int kBannerDx = 573, kBannerDy = 64;

// Rectangles the screen reader derives from the origin, per kind: used to
// decide whether an origin keeps a kind wholly on the page.
std::vector<PageRect> ReaderRects(int kind, int x0, int y0)
{
    auto r = [&](int l, int t, int rr, int b) { return Box(x0 + l, y0 + t, x0 + rr, y0 + b); };
    switch (kind) {
    case 1: return {r(-11, -11, 11, 11), r(90, 117, 310, 209)};
    case 2: return {r(-7, -7, 7, 7), r(312, -62, 385, -31)};
    case 3: return {r(-5, -5, 5, 5), r(-233, 275, -117, 314), r(-233, 226, -116, 265)};
    case 4:
        return {r(-5, -5, 5, 5),     r(651, 337, 721, 373), r(324, 261, 381, 289), r(407, 343, 490, 381),
                r(313, 247, 397, 286), r(578, 38, 665, 68),  r(4, 199, 116, 273),  r(579, 152, 593, 166),
                r(570, 61, 584, 75),  r(587, 45, 656, 61),  r(215, -29, 488, 242)};
    case 5:
        return {r(-3, -12, 3, 12),    r(-82, -66, 216, 86), r(-53, -60, 227, 66), r(90, -65, 157, -50),
                r(77, -141, 166, -124), r(20, -23, 140, 28)};
    case 6: return {r(-5, -5, 5, 5), r(553, 415, 663, 453)};
    case 7: return {r(-8, -13, 7, 13), r(-24, -21, 96, 24)};
    default: return {};
    }
}

// ---------------------------------------------------------------- background

void PaintSea(Canvas& c)
{
    for (int y = 0; y < kPageHeight; ++y)
        for (int x = 0; x < kPageWidth; ++x) {
            double t = double(y) / kPageHeight;
            double swell = std::sin(x * 0.043 + y * 0.12 + 3 * std::sin(x * 0.011 + y * 0.004));
            double ripple = std::sin(x * 0.17 - y * 0.05 + 2 * std::sin(y * 0.031));
            int crest = swell > 0.82 ? int((swell - 0.82) * 90) : 0;
            int shade = int(6 * ripple);
            int r = int(12 - 4 * t) + crest / 2;
            int g = int(50 - 18 * t) + shade + crest;
            int b = int(96 - 30 * t) + shade + crest;
            c.Set(x, y, Rgb(r, g, b));
        }
}

void PaintHeader(Canvas& c)
{
    const uint32_t blue = Rgb(14, 22, 44);
    c.FillRect(0, 0, kPageWidth - 1, 33, blue);
    c.FillRect(0, 34, kPageWidth - 1, 35, Rgb(40, 62, 104));
    c.FillRoundRect(800, -10, kPageWidth - 1 + 10, 82, 10, Rgb(40, 62, 104));
    c.FillRoundRect(802, -10, kPageWidth - 1 + 10, 80, 9, blue);
    art::TextStyle title;
    title.colour = Rgb(232, 192, 92);
    title.bold = true;
    title.scale = 2;
    title.shadow = true;
    title.shadowColour = Rgb(4, 8, 20);
    art::DrawText(c, 18, 10, "NAVAL BATTLE", title);
    art::TextStyle small;
    small.colour = Rgb(150, 170, 210);
    art::DrawText(c, 640, 14, "ONLINE", small);
    c.FillDisc(632, 17, 3, Rgb(60, 200, 90));
}

// ---------------------------------------------------------------- kind 4

void PaintBoard(Canvas& c, const GameSituation& s)
{
    const int x0 = s.originX, y0 = s.originY;
    art::DrawBorderedPanel(c, x0 + 204, y0 - 40, x0 + 498, y0 + 252, 8, Rgb(70, 100, 150), Rgb(10, 20, 40));
    for (int y = y0 - 29; y <= y0 + 241; ++y)
        for (int x = x0 + 216; x <= x0 + 486; ++x) {
            double wave = std::sin((x - x0) * 0.31 + (y - y0) * 0.17) + std::sin((y - y0) * 0.23 - (x - x0) * 0.07);
            int v = int(8 * wave);
            c.Set(x, y, Rgb(22, 72 + v, 124 + v));
        }
    for (int i = 0; i <= 10; ++i) {
        c.FillRect(x0 + 216 + 27 * i, y0 - 29, x0 + 216 + 27 * i, y0 + 241, Rgb(40, 100, 156));
        c.FillRect(x0 + 216, y0 - 29 + 27 * i, x0 + 486, y0 - 29 + 27 * i, Rgb(40, 100, 156));
    }
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 10; ++col) {
            const double cx = x0 + 230 + 27 * col - 0.5, cy = y0 - 15 + 27 * row - 0.5;
            switch (s.cells[size_t(row * 10 + col)]) {
            case CellState::Water:
                break;
            case CellState::Miss:
                c.Ring(cx, cy, 7.5, 1.6, Rgb(106, 172, 205));
                c.FillDisc(cx, cy, 3.6, Rgb(106, 172, 205));
                break;
            case CellState::Hit:
                c.FillDisc(cx, cy, 7.5, Rgb(252, 57, 21));
                c.FillDisc(cx, cy, 2.5, Rgb(255, 206, 70));
                break;
            case CellState::Marked: {
                const int ix = x0 + 230 + 27 * col, iy = y0 - 15 + 27 * row;
                for (int k = -6; k <= 6; ++k) {
                    c.FillRect(ix + k - 1, iy + k, ix + k, iy + k, Rgb(255, 0, 0));
                    c.FillRect(ix + k - 1, iy - k - 1, ix + k, iy - k - 1, Rgb(255, 0, 0));
                }
                break;
            }
            case CellState::Sunk:
                c.Ring(cx, cy, 10, 1.6, Rgb(250, 253, 253));
                c.FillDisc(cx, cy, 6.5, Rgb(252, 57, 21));
                c.FillDisc(cx, cy, 2, Rgb(90, 20, 10));
                break;
            }
        }
    art::TextStyle caption;
    caption.colour = Rgb(232, 196, 100);
    caption.bold = true;
    art::DrawTextCentred(c, x0 + 351, y0 - 37, "ENEMY WATERS", caption);
}

void PaintCommandPanel(Canvas& c, const GameSituation& s)
{
    const int x0 = s.originX, y0 = s.originY;
    art::DrawBorderedPanel(c, x0 + 548, y0 - 30, x0 + 736, y0 + 206, 8, Rgb(70, 100, 150), Rgb(16, 24, 44));
    art::TextStyle caption;
    caption.colour = Rgb(232, 196, 100);
    caption.bold = true;
    art::DrawText(c, x0 + 566, y0 - 16, "COMMAND", caption);
    // Weapon shelf, banner, lamps.
    c.FillRect(x0 + 583, y0 + 42, x0 + 660, y0 + 62, Rgb(50, 66, 96));
    c.FillRect(x0 + 584, y0 + 43, x0 + 659, y0 + 61, Rgb(24, 30, 40));
    for (const IconPlace& icon : kIcons)
        if (s.elements[size_t(icon.position)])
            art::DrawWeaponIcon(c, icon.position, x0 + icon.dx, y0 + icon.dy);
    if (s.elements[element::kWeaponBanner])
        art::DrawWeaponBanner(c, x0 + kBannerDx, y0 + kBannerDy);
    c.FillRoundRect(x0 + 574, y0 + 150, x0 + 598, y0 + 168, 3, Rgb(40, 44, 52));
    for (int lamp = 0; lamp < 2; ++lamp)
        art::DrawTurnLamp(c, x0 + kLampDx[lamp], y0 + kLampDy, lamp,
                          s.elements[size_t(element::kTurnLampFirstShade + lamp)]);
    const bool turn = s.elements[element::kTurnLampFirstShade] && s.elements[element::kTurnLampSecondShade];
    caption.colour = turn ? Rgb(120, 230, 140) : Rgb(150, 160, 180);
    art::DrawText(c, x0 + 606, y0 + 156, turn ? "YOUR TURN" : "WAIT", caption);
    art::TextStyle line;
    line.colour = Rgb(150, 170, 210);
    art::DrawText(c, x0 + 566, y0 + 100, "PICK A CELL", line);
    art::DrawText(c, x0 + 566, y0 + 112, "IN ENEMY WATERS", line);
}

void PaintBoardScreen(Canvas& c, const GameSituation& s)
{
    const int x0 = s.originX, y0 = s.originY;
    art::DrawFleetPanelFrame(c, x0, y0, std::clamp(s.anchorVariant, 0, 2));
    for (const BarPlace& bar : kBars)
        art::DrawFleetBar(c, x0 + bar.dx, y0 + bar.dy, bar.width, s.elements[size_t(bar.position)]);
    PaintBoard(c, s);
    PaintCommandPanel(c, s);
}

// ---------------------------------------------------------------- kind 5

// Draws a number from the counter digit pictures, white on black, centred
// on centreX with its top row at top. Neighbouring digits share their blank
// column, as the game draws them.
void PaintNumber(Canvas& c, int number, int centreX, int top)
{
    std::string text = std::to_string(std::max(number, 0));
    std::vector<std::vector<std::vector<bool>>> glyphs;
    int width = 1;
    for (char ch : text) {
        // The first of the tall digits (the table's first thirteen templates).
        for (int i = 0; i < 13; ++i)
            if (GlyphTemplateCharacter(i) == ch) {
                glyphs.push_back(DecodeGlyph(i));
                break;
            }
        if (!glyphs.empty() && !glyphs.back().empty())
            width += int(glyphs.back()[0].size()) - 1;
    }
    int x = centreX - width / 2;
    for (const auto& rows : glyphs) {
        if (rows.empty())
            continue;
        const int lift = 13 - int(rows.size()); // shorter digits sit on the same baseline
        for (size_t j = 0; j < rows.size(); ++j)
            for (size_t i = 0; i < rows[j].size(); ++i)
                if (rows[j][i])
                    c.Set(x + int(i), top + lift + int(j), Rgb(255, 255, 255));
        x += int(rows[0].size()) - 1;
    }
}

void PaintGameOver(Canvas& c, const GameSituation& s)
{
    const int x0 = s.originX, y0 = s.originY;
    art::DrawBorderedPanel(c, x0 - 72, y0 - 197, x0 + 224, y0 + 42, 10, Rgb(120, 90, 170), Rgb(34, 24, 56));
    art::TextStyle title;
    title.colour = Rgb(255, 214, 80);
    title.bold = true;
    title.scale = 2;
    title.shadow = true;
    title.shadowColour = Rgb(10, 6, 20);
    art::DrawTextCentred(c, x0 + 76, y0 - 182, "GAME OVER", title);
    art::TextStyle label;
    label.colour = Rgb(232, 196, 100);
    label.bold = true;
    art::DrawText(c, x0 + 14, y0 - 136, "SCORE", label);
    art::DrawText(c, x0 + 30, y0 - 61, "TOKENS", label);
    c.FillRect(x0 + 73, y0 - 145, x0 + 170, y0 - 120, Rgb(0, 0, 0));
    c.FillRect(x0 + 86, y0 - 69, x0 + 161, y0 - 46, Rgb(0, 0, 0));
    PaintNumber(c, s.score, x0 + 122, y0 - 139);
    PaintNumber(c, s.tokens, x0 + 124, y0 - 64);
    art::DrawPlayAgainButton(c, x0, y0, std::clamp(s.anchorVariant, 0, 2), s.playAgainLabel, s.playAgainRim);
}

// ---------------------------------------------------------------- other kinds

void PaintPlacementScreen(Canvas& c, const GameSituation& s)
{
    const int x0 = s.originX, y0 = s.originY;
    art::DrawBorderedPanel(c, x0 - 252, y0 - 44, x0 + 82, y0 + 332, 9, Rgb(80, 96, 130), Rgb(30, 36, 52));
    art::TextStyle caption;
    caption.colour = Rgb(232, 196, 100);
    caption.bold = true;
    art::DrawText(c, x0 - 230, y0 - 30, "PLACE YOUR SHIPS", caption);
    static const art::ShipOnGrid kShips[] = {{0, 2, 5, true}, {2, 8, 4, false}, {4, 1, 4, true},
                                             {6, 5, 3, false}, {8, 0, 3, true}, {9, 6, 2, true}};
    art::DrawShipGrid(c, x0 - 230, y0 - 14, 20, kShips, 6);
    art::DrawRoundBadge(c, x0, y0, std::clamp(s.anchorVariant, 0, 1));
}

void PaintStoneScreen(Canvas& c, const GameSituation& s)
{
    const int x0 = s.originX, y0 = s.originY;
    art::DrawStonePlate(c, x0, y0, x0 - 50, y0 - 40, x0 + 690, y0 + 466);
    art::TextStyle engraved;
    engraved.colour = Rgb(54, 56, 64);
    engraved.bold = true;
    engraved.scale = 2;
    engraved.shadow = true;
    engraved.shadowColour = Rgb(196, 200, 206);
    art::DrawTextCentred(c, x0 + 320, y0 + 150, "THE HARBOUR IS CLOSED", engraved);
    engraved.scale = 1;
    art::DrawTextCentred(c, x0 + 320, y0 + 190, "WAITING FOR AN OPPONENT", engraved);
}

void PaintRoundScreen(Canvas& c, const GameSituation& s)
{
    const int x0 = s.originX, y0 = s.originY;
    art::DrawBorderedPanel(c, x0 - 62, y0 - 92, x0 + 202, y0 + 52, 9, Rgb(70, 100, 150), Rgb(20, 30, 50));
    art::TextStyle title;
    title.colour = Rgb(232, 196, 100);
    title.bold = true;
    title.scale = 2;
    art::DrawTextCentred(c, x0 + 70, y0 - 76, "ROUND WON", title);
    art::TextStyle line;
    line.colour = Rgb(170, 190, 226);
    art::DrawTextCentred(c, x0 + 70, y0 - 46, "THE ENEMY FLEET IS SUNK", line);
    art::DrawBarButton(c, x0, y0, std::clamp(s.anchorVariant, 0, 2));
}

bool InsidePage(const PageRect& r)
{
    return r.left >= 0 && r.top >= 0 && r.right < kPageWidth && r.bottom < kPageHeight && !r.IsEmpty();
}

} // namespace

// ---------------------------------------------------------------- public

void DefaultOrigin(int kind, int& originX, int& originY)
{
    static const int kOrigins[8][2] = {{0, 0},     {120, 140}, {200, 190}, {420, 150},
                                       {100, 150}, {300, 340}, {120, 100}, {380, 400}};
    const int k = (kind >= 1 && kind <= 7) ? kind : 0;
    originX = kOrigins[k][0];
    originY = kOrigins[k][1];
}

bool OriginFitsPage(int kind, int originX, int originY)
{
    std::vector<PageRect> rects = ReaderRects(kind, originX, originY);
    if (rects.empty())
        return false;
    return std::all_of(rects.begin(), rects.end(), InsidePage);
}

void SetPlayerTurn(GameSituation& situation, bool playersTurn)
{
    situation.elements[element::kTurnLampFirstShade] = playersTurn;
    situation.elements[element::kTurnLampSecondShade] = playersTurn;
}

GameSituation DefaultSituation(int kind)
{
    GameSituation s;
    s.kind = kind;
    DefaultOrigin(kind, s.originX, s.originY);
    switch (kind) {
    case 1: s.elements[element::kEnterButton] = true; break;
    case 2: s.elements[element::kOkButton] = true; break;
    case 3: s.elements[element::kShipsButton] = s.elements[element::kFleetButton] = true; break;
    case 4:
        for (int p = element::kFirstFleetBar; p <= element::kLastFleetBar; ++p)
            s.elements[size_t(p)] = true;
        SetPlayerTurn(s, true);
        break;
    case 6: s.elements[element::kContinueButton] = true; break;
    default: break;
    }
    return s;
}

PageRect CellRect(int originX, int originY, int row, int column)
{
    return Box(originX + 218 + 27 * column, originY - 26 + 27 * row, originX + 241 + 27 * column,
               originY - 5 + 27 * row);
}

PageRect HomeButtonRect() { return Box(kHomeX - 11, kHomeY - 11, kHomeX + 11, kHomeY + 11); }

PageRect ElementPicture(const GameSituation& s, int position)
{
    const int x0 = s.originX, y0 = s.originY;
    if (position == element::kPlayAgain && s.kind == 5)
        return Box(x0 - 3, y0 - 11, x0 + 152, y0 + (s.playAgainRim ? 15 : 11));
    if (position == element::kRoundWonButton && s.kind == 7)
        return Box(x0 - 5, y0 - 13, x0 + 78, y0 + 13);
    if (position < 0 || position >= kScreenStateLength || !s.elements[size_t(position)])
        return PageRect{};
    static const int kKindOf[kScreenStateLength] = {6, 1, 2, 4, 4, 4, 4, 7, 5, 3, 3, 0, 0, 4, 4, 4, 4,
                                                    4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 0, 0};
    if (kKindOf[position] != s.kind)
        return PageRect{};
    for (const RedPlace& red : kRedButtons)
        if (red.position == position) {
            int w = 0, h = 0;
            art::RedButtonSize(red.style, w, h);
            return Box(x0 + red.dx, y0 + red.dy, x0 + red.dx + w - 1, y0 + red.dy + h - 1);
        }
    for (const BarPlace& bar : kBars)
        if (bar.position == position)
            return Box(x0 + bar.dx, y0 + bar.dy, x0 + bar.dx + bar.width - 1, y0 + bar.dy + 3);
    for (const IconPlace& icon : kIcons)
        if (icon.position == position)
            return Box(x0 + icon.dx - 8, y0 + icon.dy - 8, x0 + icon.dx + 8, y0 + icon.dy + 8);
    switch (position) {
    case element::kEnterButton: return Box(x0 + 110, y0 + 146, x0 + 231, y0 + 173);
    case element::kOkButton: return Box(x0 + 330, y0 - 54, x0 + 366, y0 - 38);
    case element::kTurnLampFirstShade:
    case element::kTurnLampSecondShade: {
        int lx = x0 + kLampDx[position - element::kTurnLampFirstShade];
        return Box(lx, y0 + kLampDy, lx + 6, y0 + kLampDy + 6);
    }
    case element::kWeaponBanner:
        return Box(x0 + kBannerDx - 2, y0 + kBannerDy - 2, x0 + kBannerDx + 92, y0 + kBannerDy + 10);
    default: return PageRect{};
    }
}

void PaintGamePage(const GameSituation& s, CxImage& page)
{
    page = art::MakeImage(kPageWidth, kPageHeight, 0);
    Canvas c(page);
    PaintSea(c);
    PaintHeader(c);
    const int x0 = s.originX, y0 = s.originY;
    switch (s.kind) {
    case 1:
        art::DrawWelcomePanel(c, x0, y0);
        if (s.elements[element::kEnterButton])
            art::DrawSquareButton(c, x0 + 130, y0 + 160);
        break;
    case 2:
        art::DrawMessageBox(c, x0, y0);
        if (s.elements[element::kOkButton])
            art::DrawOkButton(c, x0 + 348, y0 - 46);
        break;
    case 3: PaintPlacementScreen(c, s); break;
    case 4: PaintBoardScreen(c, s); break;
    case 5: PaintGameOver(c, s); break;
    case 6: PaintStoneScreen(c, s); break;
    case 7: PaintRoundScreen(c, s); break;
    default: break;
    }
    for (const RedPlace& red : kRedButtons) {
        PageRect r = ElementPicture(s, red.position);
        if (!r.IsEmpty())
            art::DrawRedButton(c, red.style, std::clamp(s.elementVariants[size_t(red.position)], 0, 1), r.left,
                               r.top);
    }
    art::DrawHomeButton(c, kHomeX, kHomeY);
}

void PaintGamePage(const GameSituation& s, double scale, CxImage& page)
{
    CxImage full;
    PaintGamePage(s, full);
    if (scale == 1.0)
        page = std::move(full);
    else
        ScaleSmooth(full, scale, page);
}

void PaintBrowserWindow(const CxImage& page, int width, int height, int pageLeft, int pageTop, CxImage& window)
{
    window = art::MakeImage(std::max(width, 1), std::max(height, 1), Rgb(232, 234, 238));
    Canvas c(window);
    // Title bar with one tab, then the address bar.
    c.VerticalGradient(0, 0, width - 1, 40, Rgb(206, 214, 228), Rgb(190, 200, 218));
    c.FillRoundRect(12, 8, 240, 46, 8, Rgb(246, 247, 250));
    art::TextStyle tab;
    tab.colour = Rgb(60, 64, 72);
    art::DrawText(c, 44, 20, "NAVAL BATTLE", tab);
    c.FillDisc(28, 23, 6, Rgb(30, 70, 150));
    for (int k = 0; k < 3; ++k) {
        const int bx = width - 34 - 46 * k;
        if (k == 0) {
            c.Line(bx - 5, 14, bx + 5, 24, Rgb(60, 64, 72));
            c.Line(bx - 5, 24, bx + 5, 14, Rgb(60, 64, 72));
        } else if (k == 1) {
            c.FrameRect(bx - 5, 14, bx + 5, 24, Rgb(60, 64, 72));
        } else {
            c.FillRect(bx - 5, 19, bx + 5, 19, Rgb(60, 64, 72));
        }
    }
    c.FillRect(0, 41, width - 1, 78, Rgb(246, 247, 250));
    c.FillRoundRect(90, 47, width - 60, 72, 12, Rgb(228, 231, 237));
    art::TextStyle address;
    address.colour = Rgb(90, 96, 108);
    art::DrawText(c, 110, 56, "GAMES", address);
    c.FillRect(0, 79, width - 1, 79, Rgb(200, 204, 212));
    // The page, clipped to the window.
    for (int y = 0; y < page.Height(); ++y) {
        const int wy = pageTop + y;
        if (wy < 0 || wy >= height)
            continue;
        const uint8_t* row = page.RowBits(uint32_t(page.Height() - 1 - y));
        for (int x = 0; x < page.Width(); ++x) {
            const int wx = pageLeft + x;
            if (wx >= 0 && wx < width)
                c.Set(wx, wy, RgbColour(row[3 * x + 2], row[3 * x + 1], row[3 * x]));
        }
    }
    c.FrameRect(0, 0, width - 1, height - 1, Rgb(96, 100, 110));
}

} // namespace sim
