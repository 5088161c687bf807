#pragma once
// The game's pictures the reader looks for, by the number of the bitmap
// resource that holds each (the resource script takes the numbers from the
// bitmaps' file names). Where a picture comes in variants, they are listed
// in the order the reader tries them.

namespace templates {

// The page's home button, at the window's right edge on every screen.
constexpr int kHomeButton = 988;

// Anchors: the picture whose centre is the origin of each screen kind.
constexpr int kWelcomePanel = 994;   // kind 1
constexpr int kMessageBox = 204;     // kind 2
constexpr int kRoundBadgeA = 182;    // kind 3
constexpr int kRoundBadgeB = 189;
constexpr int kFleetPanelRed = 157;  // kind 4, the board screen
constexpr int kFleetPanelGreen = 176;
constexpr int kFleetPanelGold = 179;
constexpr int kPlayAgainA = 998;     // kind 5, the game-over screen: the left
constexpr int kPlayAgainB = 997;     // end of the Play Again button
constexpr int kPlayAgainC = 996;
constexpr int kStonePlate = 171;     // kind 6
constexpr int kBarButtonYellowA = 173; // kind 7: its anchor is its button
constexpr int kBarButtonYellowB = 174;
constexpr int kBarButtonBlue = 213;

// Buttons; a red button's second picture is its brighter hover look.
constexpr int kContinueButton = 172;
constexpr int kContinueButtonLit = 175;
constexpr int kSquarePlayButton = 995;
constexpr int kOkButton = 205;
constexpr int kRetreatButton = 197;
constexpr int kRetreatButtonLit = 198;
constexpr int kSalvoButton = 187;
constexpr int kSalvoButtonLit = 188;
constexpr int kRevealButton = 180;
constexpr int kRevealButtonLit = 181;
constexpr int kRepairButton = 177;
constexpr int kRepairButtonLit = 178;
constexpr int kShipsButton = 185;
constexpr int kShipsButtonLit = 186;
constexpr int kFleetButton = 183;
constexpr int kFleetButtonLit = 184;

// The fleet bars, named like the state positions they fill.
constexpr int kFleetBar2 = 196;
constexpr int kFleetBar4A = 199;
constexpr int kFleetBar3A = 195;
constexpr int kFleetBar3B = 194;
constexpr int kFleetBar4B = 193;
constexpr int kFleetBar5 = 192;

// The turn lamp's two shades, the weapon banner and the weapons' icons.
constexpr int kTurnLampFirstShade = 191;
constexpr int kTurnLampSecondShade = 190;
constexpr int kWeaponBanner = 201;
constexpr int kColumnWeapon = 200;
constexpr int kFiveInRowWeapon = 203;
constexpr int kSpacedFourWeapon = 206;
constexpr int kPlainWeaponA = 207;
constexpr int kPlainWeaponB = 208;
constexpr int kColumnOfThreeWeapon = 209;
constexpr int kPlainWeaponC = 210;
constexpr int kCrossWeapon = 211;
constexpr int kRowWeapon = 212;

} // namespace templates
