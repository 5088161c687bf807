#include "art/GameTemplates.h"

#include "art/GamePictures.h"
#include "game/ScreenState.h"
#include "game/TemplateIds.h"

#include <algorithm>
#include <functional>

namespace art {

namespace {

// Each template is cut out of its picture drawn on a scratch canvas around
// the hot point (kHot, kHot): the crop is centred there as the reader's
// search reports it, (left + w / 2, top + h / 2).
constexpr int kScratch = 128;
constexpr int kHot = 64;

using PictureAt = std::function<void(Canvas&, int hx, int hy)>;

struct Recipe {
    GameTemplateInfo info;
    PictureAt draw;
};

PictureAt RedCorner(RedButton style, int variant)
{
    return [=](Canvas& c, int hx, int hy) { DrawRedButton(c, style, variant, hx - 2, hy - 2); };
}

// Top edge of a red button: the hot point is on its middle column, `below`
// rows under its top.
PictureAt RedTopEdge(RedButton style, int variant, int below)
{
    return [=](Canvas& c, int hx, int hy) {
        int w = 0, h = 0;
        RedButtonSize(style, w, h);
        DrawRedButton(c, style, variant, hx - w / 2, hy - below);
    };
}

PictureAt Bar(int width)
{
    return [=](Canvas& c, int hx, int hy) { DrawFleetBar(c, hx - width / 2, hy - 2, width, true); };
}

PictureAt Icon(int position)
{
    return [=](Canvas& c, int hx, int hy) { DrawWeaponIcon(c, position, hx, hy); };
}

const std::vector<Recipe>& Recipes()
{
    static const std::vector<Recipe> recipes = [] {
        std::vector<Recipe> r = {
            {{templates::kHomeButton, 23, 23}, [](Canvas& c, int hx, int hy) { DrawHomeButton(c, hx, hy); }},
            {{templates::kWelcomePanel, 23, 23}, [](Canvas& c, int hx, int hy) { DrawWelcomePanel(c, hx, hy); }},
            {{templates::kSquarePlayButton, 33, 28}, [](Canvas& c, int hx, int hy) { DrawSquareButton(c, hx, hy); }},
            {{templates::kMessageBox, 15, 15}, [](Canvas& c, int hx, int hy) { DrawMessageBox(c, hx, hy); }},
            {{templates::kOkButton, 37, 17}, [](Canvas& c, int hx, int hy) { DrawOkButton(c, hx, hy); }},
            {{templates::kRoundBadgeA, 11, 11}, [](Canvas& c, int hx, int hy) { DrawRoundBadge(c, hx, hy, 0); }},
            {{templates::kRoundBadgeB, 11, 11}, [](Canvas& c, int hx, int hy) { DrawRoundBadge(c, hx, hy, 1); }},
            {{templates::kFleetPanelRed, 11, 11}, [](Canvas& c, int hx, int hy) { DrawFleetPanelFrame(c, hx, hy, 0); }},
            {{templates::kFleetPanelGreen, 11, 11},
             [](Canvas& c, int hx, int hy) { DrawFleetPanelFrame(c, hx, hy, 1); }},
            {{templates::kFleetPanelGold, 11, 11},
             [](Canvas& c, int hx, int hy) { DrawFleetPanelFrame(c, hx, hy, 2); }},
            {{templates::kPlayAgainA, 7, 23},
             [](Canvas& c, int hx, int hy) { DrawPlayAgainButton(c, hx, hy, 0, true, true); }},
            {{templates::kPlayAgainB, 6, 25},
             [](Canvas& c, int hx, int hy) { DrawPlayAgainButton(c, hx, hy, 1, true, true); }},
            {{templates::kPlayAgainC, 7, 25},
             [](Canvas& c, int hx, int hy) { DrawPlayAgainButton(c, hx, hy, 2, true, true); }},
            {{templates::kStonePlate, 11, 11},
             [](Canvas& c, int hx, int hy) { DrawStonePlate(c, hx, hy, hx - 40, hy - 40, hx + 40, hy + 40); }},
            {{templates::kBarButtonYellowA, 12, 27}, [](Canvas& c, int hx, int hy) { DrawBarButton(c, hx, hy, 0); }},
            {{templates::kBarButtonYellowB, 12, 27}, [](Canvas& c, int hx, int hy) { DrawBarButton(c, hx, hy, 1); }},
            {{templates::kBarButtonBlue, 16, 25}, [](Canvas& c, int hx, int hy) { DrawBarButton(c, hx, hy, 2); }},
            {{templates::kContinueButton, 9, 9}, RedCorner(RedButton::Continue, 0)},
            {{templates::kContinueButtonLit, 9, 9}, RedCorner(RedButton::Continue, 1)},
            {{templates::kRetreatButton, 17, 9},
             [](Canvas& c, int hx, int hy) { DrawRedButton(c, RedButton::Retreat, 0, hx - 11, hy - 6); }},
            {{templates::kRetreatButtonLit, 17, 9},
             [](Canvas& c, int hx, int hy) { DrawRedButton(c, RedButton::Retreat, 1, hx - 11, hy - 6); }},
            {{templates::kSalvoButton, 9, 9}, RedCorner(RedButton::Salvo, 0)},
            {{templates::kSalvoButtonLit, 9, 9}, RedCorner(RedButton::Salvo, 1)},
            {{templates::kRevealButton, 9, 9}, RedCorner(RedButton::Reveal, 0)},
            {{templates::kRevealButtonLit, 9, 9}, RedCorner(RedButton::Reveal, 1)},
            {{templates::kRepairButton, 9, 9}, RedCorner(RedButton::Repair, 0)},
            {{templates::kRepairButtonLit, 9, 9}, RedCorner(RedButton::Repair, 1)},
            {{templates::kShipsButton, 11, 11}, RedTopEdge(RedButton::Ships, 0, 3)},
            {{templates::kShipsButtonLit, 11, 11}, RedTopEdge(RedButton::Ships, 1, 3)},
            {{templates::kFleetButton, 14, 8}, RedTopEdge(RedButton::Fleet, 0, 2)},
            {{templates::kFleetButtonLit, 18, 7}, RedTopEdge(RedButton::Fleet, 1, 1)},
            {{templates::kFleetBar2, 19, 4}, Bar(19)},
            {{templates::kFleetBar4A, 46, 4}, Bar(46)},
            {{templates::kFleetBar3A, 34, 4}, Bar(34)},
            {{templates::kFleetBar3B, 32, 4}, Bar(32)},
            {{templates::kFleetBar4B, 47, 4}, Bar(47)},
            {{templates::kFleetBar5, 66, 4}, Bar(66)},
            {{templates::kTurnLampFirstShade, 7, 7},
             [](Canvas& c, int hx, int hy) { DrawTurnLamp(c, hx - 3, hy - 3, 0, true); }},
            {{templates::kTurnLampSecondShade, 7, 7},
             [](Canvas& c, int hx, int hy) { DrawTurnLamp(c, hx - 3, hy - 3, 1, true); }},
            {{templates::kWeaponBanner, 9, 9}, [](Canvas& c, int hx, int hy) { DrawWeaponBanner(c, hx - 4, hy - 4); }},
            {{templates::kColumnWeapon, 11, 11}, Icon(element::kColumnWeapon)},
            {{templates::kFiveInRowWeapon, 9, 9}, Icon(element::kFiveInRowWeapon)},
            {{templates::kSpacedFourWeapon, 9, 9}, Icon(element::kSpacedFourWeapon)},
            {{templates::kPlainWeaponA, 9, 9}, Icon(element::kPlainWeaponA)},
            {{templates::kPlainWeaponB, 11, 11}, Icon(element::kPlainWeaponB)},
            {{templates::kColumnOfThreeWeapon, 13, 9}, Icon(element::kColumnOfThreeWeapon)},
            {{templates::kPlainWeaponC, 13, 13}, Icon(element::kPlainWeaponC)},
            {{templates::kCrossWeapon, 15, 11}, Icon(element::kCrossWeapon)},
            {{templates::kRowWeapon, 15, 11}, Icon(element::kRowWeapon)},
        };
        std::sort(r.begin(), r.end(), [](const Recipe& a, const Recipe& b) { return a.info.id < b.info.id; });
        return r;
    }();
    return recipes;
}

} // namespace

const std::vector<GameTemplateInfo>& GameTemplateList()
{
    static const std::vector<GameTemplateInfo> list = [] {
        std::vector<GameTemplateInfo> l;
        for (const Recipe& r : Recipes())
            l.push_back(r.info);
        return l;
    }();
    return list;
}

CxImage DrawGameTemplate(int id)
{
    for (const Recipe& r : Recipes()) {
        if (r.info.id != id)
            continue;
        CxImage scratch = MakeImage(kScratch, kScratch, 0);
        Canvas canvas(scratch);
        r.draw(canvas, kHot, kHot);
        return Crop(scratch, kHot - r.info.width / 2, kHot - r.info.height / 2, r.info.width, r.info.height);
    }
    return CxImage();
}

} // namespace art
