#include "art/DialogArt.h"

#include "art/Canvas.h"
#include "art/PixelFont.h"

#include <string>

namespace art {

namespace {

constexpr uint32_t Rgb(int r, int g, int b) { return RgbColour(uint8_t(r), uint8_t(g), uint8_t(b)); }

constexpr uint32_t kNavy = Rgb(16, 22, 40);
constexpr uint32_t kSteel = Rgb(70, 92, 134);
constexpr uint32_t kTabTop = Rgb(222, 60, 52);
constexpr uint32_t kTabBottom = Rgb(150, 18, 22);

// Places of the four buttons on the skin.
const int kButtonSpots[4][2] = {{11, 233}, {116, 233}, {11, 268}, {116, 268}};

void Panel(Canvas& c, int left, int top, int right, int bottom, uint32_t inside)
{
    c.FillRoundRect(left, top, right, bottom, 5, kSteel);
    c.FillRoundRect(left + 1, top + 1, right - 1, bottom - 1, 4, Rgb(30, 40, 64));
    c.FillRoundRect(left + 2, top + 2, right - 2, bottom - 2, 3, inside);
}

void Tab(Canvas& c, int left, int top, int right, int bottom, const std::string& word)
{
    c.FillRoundRect(left - 1, top - 1, right + 1, bottom + 1, 4, Rgb(90, 8, 12));
    c.FillRoundRectGradient(left, top, right, bottom, 3, kTabTop, kTabBottom);
    c.FillRect(left + 3, top + 1, right - 3, top + 1, Rgb(255, 150, 130));
    TextStyle style;
    style.colour = Rgb(255, 255, 255);
    style.bold = true;
    style.shadow = true;
    style.shadowColour = Rgb(80, 0, 0);
    DrawTextCentred(c, (left + right + 1) / 2, (top + bottom) / 2 - 3, word, style);
}

struct Face {
    int normal, hover, pressed, disabled;
    const char* lettering;
};
const Face kFaces[] = {
    {150, 151, 152, 164, "Autoplay"}, {153, 154, 155, 159, "Stop"},     {144, 145, 146, 162, "Play Hint"},
    {147, 148, 149, 163, "Show Hint"}, {138, 139, 140, 160, "Collapse"}, {141, 142, 143, 161, "Expand"},
};

enum class FaceState { Normal, Hover, Pressed, Disabled };

CxImage PaintFace(const char* lettering, FaceState state)
{
    CxImage image = MakeImage(100, 34, kNavy);
    Canvas c(image);
    uint32_t top = Rgb(226, 58, 50), bottom = Rgb(150, 16, 20), ink = Rgb(255, 255, 255), shadow = Rgb(90, 0, 4);
    int gloss = 80, shift = 0;
    switch (state) {
    case FaceState::Normal: break;
    case FaceState::Hover:
        top = Rgb(255, 104, 88);
        bottom = Rgb(196, 36, 34);
        gloss = 110;
        break;
    case FaceState::Pressed:
        top = Rgb(150, 20, 22);
        bottom = Rgb(196, 40, 36);
        gloss = 0;
        shift = 1;
        break;
    case FaceState::Disabled:
        top = Rgb(150, 152, 158);
        bottom = Rgb(104, 106, 114);
        ink = Rgb(206, 208, 214);
        shadow = Rgb(78, 80, 88);
        gloss = 40;
        break;
    }
    // Dark blue frame, then the face.
    c.FillRoundRect(0, 0, 99, 33, 6, Rgb(10, 18, 52));
    c.FillRoundRect(1, 1, 98, 32, 5, Rgb(34, 54, 120));
    c.FillRoundRect(2, 2, 97, 31, 4, Rgb(10, 18, 52));
    c.FillRoundRectGradient(3, 3, 96, 30, 3, top, bottom);
    for (int y = 4; y <= 15; ++y)
        for (int x = 5; x <= 94; ++x)
            c.Blend(x, y, Rgb(255, 255, 255), gloss * (16 - y) / 24);
    if (state == FaceState::Pressed)
        c.FillRect(3, 3, 96, 4, Rgb(90, 8, 12));
    TextStyle style;
    style.colour = ink;
    style.bold = true;
    style.shadow = true;
    style.shadowColour = shadow;
    DrawTextCentred(c, 50 + shift, 13 + shift, lettering, style);
    return image;
}

} // namespace

CxImage DrawSkin()
{
    CxImage image = MakeImage(227, 328, kNavy);
    Canvas c(image);
    // Faint diagonal weave over the whole background.
    for (int y = 0; y < 328; ++y)
        for (int x = 0; x < 227; ++x)
            if ((x + y) % 4 == 0)
                c.Set(x, y, Rgb(20, 28, 50));
    c.FrameRect(0, 0, 226, 327, Rgb(44, 60, 96));

    // Picture panel with its DISPLAY tab; the board display covers (8, 11)..(219, 187).
    Panel(c, 4, 6, 222, 180, Rgb(8, 12, 24));
    for (int y = 10; y <= 176; y += 8)
        for (int x = 9; x <= 217; x += 8)
            c.Set(x, y, Rgb(22, 32, 56));
    Tab(c, 80, 1, 146, 14, "DISPLAY");

    // STATS tab and the two-row counter panel (rows 188..225).
    Panel(c, 4, 188, 222, 225, Rgb(8, 12, 24));
    c.FillRect(8, 205, 218, 205, Rgb(30, 40, 64));
    c.FillRect(111, 191, 111, 203, Rgb(30, 40, 64));
    Tab(c, 150, 177, 214, 189, "STATS");

    // Button panel with four red sockets.
    Panel(c, 4, 229, 222, 302, Rgb(24, 32, 54));
    for (const auto& spot : kButtonSpots) {
        const int x = spot[0], y = spot[1];
        c.FillRoundRect(x - 2, y - 2, x + 101, y + 35, 7, Rgb(70, 10, 14));
        c.FillRoundRect(x - 1, y - 1, x + 100, y + 34, 6, Rgb(120, 18, 22));
        c.FillRoundRect(x, y, x + 99, y + 33, 6, Rgb(46, 6, 10));
    }

    // Dark status strip (rows 306..324) with the clock's corner.
    c.FillRoundRect(4, 305, 222, 325, 4, kSteel);
    c.FillRoundRect(5, 306, 221, 324, 3, Rgb(4, 6, 12));
    c.FillRect(162, 309, 162, 321, Rgb(30, 40, 64));
    return image;
}

std::vector<int> ButtonFaceIds()
{
    std::vector<int> ids;
    for (int id = 138; id <= 155; ++id)
        ids.push_back(id);
    for (int id = 159; id <= 164; ++id)
        ids.push_back(id);
    return ids;
}

CxImage DrawButtonFace(int id)
{
    for (const Face& f : kFaces) {
        if (id == f.normal)
            return PaintFace(f.lettering, FaceState::Normal);
        if (id == f.hover)
            return PaintFace(f.lettering, FaceState::Hover);
        if (id == f.pressed)
            return PaintFace(f.lettering, FaceState::Pressed);
        if (id == f.disabled)
            return PaintFace(f.lettering, FaceState::Disabled);
    }
    return CxImage();
}

CxImage DrawHintMarker()
{
    CxImage image = MakeImage(23, 23, Rgb(255, 255, 255));
    Canvas c(image);
    // Pixel-exact shape (no smoothing: white is the transparent colour, so
    // every pixel is either the white field or part of the arrow).
    auto inside = [](int x, int y) {
        if (y >= 0 && y <= 7)
            return x >= 8 && x <= 14;
        if (y >= 8 && y <= 14)
            return x >= 11 - (14 - y) && x <= 11 + (14 - y);
        return false;
    };
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 23; ++x) {
            if (!inside(x, y))
                continue;
            const bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1) ||
                              y == 0;
            uint32_t colour = edge ? Rgb(128, 0, 0) : Rgb(230, 30, 30);
            if (!edge && (x == 9 || (y >= 8 && x == 11 - (14 - y) + 1)))
                colour = Rgb(255, 120, 100);
            c.Set(x, y, colour);
        }
    return image;
}

} // namespace art
