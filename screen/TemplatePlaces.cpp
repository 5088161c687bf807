#include "screen/TemplatePlaces.h"

#include "game/ScreenState.h"
#include "game/TemplateIds.h"

#include <algorithm>

namespace {

const std::vector<TemplatePlace> kPlaces = {
    // id, kind, position, variant, centre dx, dy, width, height
    {templates::kFleetPanelRed, 4, -1, 0, 0, 0, 11, 11},
    {templates::kStonePlate, 6, -1, 0, 0, 0, 11, 11},
    {templates::kContinueButton, 6, element::kContinueButton, 0, 560, 422, 9, 9},
    {templates::kBarButtonYellowA, 7, element::kRoundWonButton, 0, 0, 0, 12, 27},
    {templates::kBarButtonYellowB, 7, element::kRoundWonButton, 1, 0, 0, 12, 27},
    {templates::kContinueButtonLit, 6, element::kContinueButton, 1, 560, 422, 9, 9},
    {templates::kFleetPanelGreen, 4, -1, 1, 0, 0, 11, 11},
    {templates::kRepairButton, 4, element::kRepairButton, 0, 318, 252, 9, 9},
    {templates::kRepairButtonLit, 4, element::kRepairButton, 1, 318, 252, 9, 9},
    {templates::kFleetPanelGold, 4, -1, 2, 0, 0, 11, 11},
    {templates::kRevealButton, 4, element::kRevealButton, 0, 412, 348, 9, 9},
    {templates::kRevealButtonLit, 4, element::kRevealButton, 1, 412, 348, 9, 9},
    {templates::kRoundBadgeA, 3, -1, 0, 0, 0, 11, 11},
    {templates::kFleetButton, 3, element::kFleetButton, 0, -215, 232, 14, 8},
    {templates::kFleetButtonLit, 3, element::kFleetButton, 1, -213, 231, 18, 7},
    {templates::kShipsButton, 3, element::kShipsButton, 0, -217, 282, 11, 11},
    {templates::kShipsButtonLit, 3, element::kShipsButton, 1, -217, 282, 11, 11},
    {templates::kSalvoButton, 4, element::kSalvoButton, 0, 329, 266, 9, 9},
    {templates::kSalvoButtonLit, 4, element::kSalvoButton, 1, 329, 266, 9, 9},
    {templates::kRoundBadgeB, 3, -1, 1, 0, 0, 11, 11},
    {templates::kTurnLampSecondShade, 4, element::kTurnLampSecondShade, 0, 590, 159, 7, 7},
    {templates::kTurnLampFirstShade, 4, element::kTurnLampFirstShade, 0, 582, 159, 7, 7},
    {templates::kFleetBar5, 4, element::kFleetBar5, 0, 82, 203, 66, 4},
    {templates::kFleetBar4B, 4, element::kFleetBar4B, 0, 91, 237, 47, 4},
    {templates::kFleetBar3B, 4, element::kFleetBar3B, 0, 97, 270, 32, 4},
    {templates::kFleetBar3A, 4, element::kFleetBar3A, 0, 25, 235, 34, 4},
    {templates::kFleetBar2, 4, element::kFleetBar2, 0, 15, 203, 19, 4},
    {templates::kRetreatButton, 4, element::kRetreatButton, 0, 665, 346, 17, 9},
    {templates::kRetreatButtonLit, 4, element::kRetreatButton, 1, 665, 346, 17, 9},
    {templates::kFleetBar4A, 4, element::kFleetBar4A, 0, 30, 270, 46, 4},
    {templates::kColumnWeapon, 4, element::kColumnWeapon, 0, 649, 53, 11, 11},
    {templates::kWeaponBanner, 4, element::kWeaponBanner, 0, 577, 68, 9, 9},
    {templates::kFiveInRowWeapon, 4, element::kFiveInRowWeapon, 0, 648, 52, 9, 9},
    {templates::kMessageBox, 2, -1, 0, 0, 0, 15, 15},
    {templates::kOkButton, 2, element::kOkButton, 0, 348, -46, 37, 17},
    {templates::kSpacedFourWeapon, 4, element::kSpacedFourWeapon, 0, 621, 53, 9, 9},
    {templates::kPlainWeaponA, 4, element::kPlainWeaponA, 0, 624, 53, 9, 9},
    {templates::kPlainWeaponB, 4, element::kPlainWeaponB, 0, 611, 53, 11, 11},
    {templates::kColumnOfThreeWeapon, 4, element::kColumnOfThreeWeapon, 0, 636, 53, 13, 9},
    {templates::kPlainWeaponC, 4, element::kPlainWeaponC, 0, 632, 53, 13, 13},
    {templates::kCrossWeapon, 4, element::kCrossWeapon, 0, 607, 52, 15, 11},
    {templates::kRowWeapon, 4, element::kRowWeapon, 0, 596, 53, 15, 11},
    {templates::kBarButtonBlue, 7, element::kRoundWonButton, 2, 0, 0, 16, 25},
    {templates::kWelcomePanel, 1, -1, 0, 0, 0, 23, 23},
    {templates::kSquarePlayButton, 1, element::kEnterButton, 0, 130, 160, 33, 28},
    {templates::kPlayAgainC, 5, element::kPlayAgain, 2, 0, 0, 7, 25},
    {templates::kPlayAgainB, 5, element::kPlayAgain, 1, 0, 0, 6, 25},
    {templates::kPlayAgainA, 5, element::kPlayAgain, 0, 0, 0, 7, 23},
};

} // namespace

const std::vector<TemplatePlace>& TemplatePlaces() { return kPlaces; }

const TemplatePlace* FindTemplatePlace(int id)
{
    auto it = std::find_if(kPlaces.begin(), kPlaces.end(), [id](const TemplatePlace& p) { return p.id == id; });
    return it == kPlaces.end() ? nullptr : &*it;
}

std::vector<int> UsualElements(int kind)
{
    switch (kind) {
    case 1: return {1};
    case 2: return {2};
    case 3: return {9, 10};
    case 4: return {13, 14, 15, 16, 17, 18, 19, 20};
    case 5: return {8};
    case 6: return {0};
    case 7: return {7};
    default: return {};
    }
}
