#include "art/GameTemplates.h"

#include "art/GamePictures.h"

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
            {{988, 23, 23}, [](Canvas& c, int hx, int hy) { DrawHomeButton(c, hx, hy); }},
            {{994, 23, 23}, [](Canvas& c, int hx, int hy) { DrawWelcomePanel(c, hx, hy); }},
            {{995, 33, 28}, [](Canvas& c, int hx, int hy) { DrawSquareButton(c, hx, hy); }},
            {{204, 15, 15}, [](Canvas& c, int hx, int hy) { DrawMessageBox(c, hx, hy); }},
            {{205, 37, 17}, [](Canvas& c, int hx, int hy) { DrawOkButton(c, hx, hy); }},
            {{182, 11, 11}, [](Canvas& c, int hx, int hy) { DrawRoundBadge(c, hx, hy, 0); }},
            {{189, 11, 11}, [](Canvas& c, int hx, int hy) { DrawRoundBadge(c, hx, hy, 1); }},
            {{157, 11, 11}, [](Canvas& c, int hx, int hy) { DrawFleetPanelFrame(c, hx, hy, 0); }},
            {{176, 11, 11}, [](Canvas& c, int hx, int hy) { DrawFleetPanelFrame(c, hx, hy, 1); }},
            {{179, 11, 11}, [](Canvas& c, int hx, int hy) { DrawFleetPanelFrame(c, hx, hy, 2); }},
            {{998, 7, 23}, [](Canvas& c, int hx, int hy) { DrawPlayAgainButton(c, hx, hy, 0, true, true); }},
            {{997, 6, 25}, [](Canvas& c, int hx, int hy) { DrawPlayAgainButton(c, hx, hy, 1, true, true); }},
            {{996, 7, 25}, [](Canvas& c, int hx, int hy) { DrawPlayAgainButton(c, hx, hy, 2, true, true); }},
            {{171, 11, 11},
             [](Canvas& c, int hx, int hy) { DrawStonePlate(c, hx, hy, hx - 40, hy - 40, hx + 40, hy + 40); }},
            {{173, 12, 27}, [](Canvas& c, int hx, int hy) { DrawBarButton(c, hx, hy, 0); }},
            {{174, 12, 27}, [](Canvas& c, int hx, int hy) { DrawBarButton(c, hx, hy, 1); }},
            {{213, 16, 25}, [](Canvas& c, int hx, int hy) { DrawBarButton(c, hx, hy, 2); }},
            {{172, 9, 9}, RedCorner(RedButton::Continue, 0)},
            {{175, 9, 9}, RedCorner(RedButton::Continue, 1)},
            {{197, 17, 9},
             [](Canvas& c, int hx, int hy) { DrawRedButton(c, RedButton::Retreat, 0, hx - 11, hy - 6); }},
            {{198, 17, 9},
             [](Canvas& c, int hx, int hy) { DrawRedButton(c, RedButton::Retreat, 1, hx - 11, hy - 6); }},
            {{187, 9, 9}, RedCorner(RedButton::Salvo, 0)},
            {{188, 9, 9}, RedCorner(RedButton::Salvo, 1)},
            {{180, 9, 9}, RedCorner(RedButton::Reveal, 0)},
            {{181, 9, 9}, RedCorner(RedButton::Reveal, 1)},
            {{177, 9, 9}, RedCorner(RedButton::Repair, 0)},
            {{178, 9, 9}, RedCorner(RedButton::Repair, 1)},
            {{185, 11, 11}, RedTopEdge(RedButton::Ships, 0, 3)},
            {{186, 11, 11}, RedTopEdge(RedButton::Ships, 1, 3)},
            {{183, 14, 8}, RedTopEdge(RedButton::Fleet, 0, 2)},
            {{184, 18, 7}, RedTopEdge(RedButton::Fleet, 1, 1)},
            {{196, 19, 4}, Bar(19)},
            {{199, 46, 4}, Bar(46)},
            {{195, 34, 4}, Bar(34)},
            {{194, 32, 4}, Bar(32)},
            {{193, 47, 4}, Bar(47)},
            {{192, 66, 4}, Bar(66)},
            {{191, 7, 7}, [](Canvas& c, int hx, int hy) { DrawTurnLamp(c, hx - 3, hy - 3, 0, true); }},
            {{190, 7, 7}, [](Canvas& c, int hx, int hy) { DrawTurnLamp(c, hx - 3, hy - 3, 1, true); }},
            {{201, 9, 9}, [](Canvas& c, int hx, int hy) { DrawWeaponBanner(c, hx - 4, hy - 4); }},
            {{200, 11, 11}, Icon(22)},
            {{203, 9, 9}, Icon(23)},
            {{206, 9, 9}, Icon(24)},
            {{207, 9, 9}, Icon(25)},
            {{208, 11, 11}, Icon(26)},
            {{209, 13, 9}, Icon(27)},
            {{210, 13, 13}, Icon(28)},
            {{211, 15, 11}, Icon(29)},
            {{212, 15, 11}, Icon(30)},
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
