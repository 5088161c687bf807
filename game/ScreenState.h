#pragma once
// The screen-state string: one character per element of the game's screens,
// kShown while that element is on screen and kNotShown while it is not. The
// reader writes it, the engine, the loop, the counters and the board display
// read it; each position is named here after the element it stands for.

#include <cstddef>
#include <initializer_list>
#include <string>

constexpr int kScreenStateLength = 33;
constexpr char kShown = 'X';
constexpr char kNotShown = '.';

namespace element {

// Buttons, one or two a screen kind (the kind is the screen the reader
// recognised by its anchor picture).
constexpr int kContinueButton = 0; // kind 6, the waiting screen
constexpr int kEnterButton = 1;    // kind 1, the square play button of the welcome panel
constexpr int kOkButton = 2;       // kind 2, the message box
constexpr int kRetreatButton = 3;  // the board screen: buttons shown over the board
constexpr int kSalvoButton = 4;
constexpr int kRevealButton = 5;
constexpr int kRepairButton = 6;
constexpr int kRoundWonButton = 7; // kind 7, the bar button
constexpr int kPlayAgain = 8;      // kind 5: the game is over
constexpr int kShipsButton = 9;    // kind 3, pressed second
constexpr int kFleetButton = 10;   // kind 3, pressed first
// Always shown on the board screen: its rectangle is where a special weapon
// is picked.
constexpr int kWeaponSelect = 11;

// The fleet bars of the ships still afloat, by ship length.
constexpr int kFleetBar2 = 13;
constexpr int kFleetBar4A = 14;
constexpr int kFleetBar3A = 15;
constexpr int kFleetBar3B = 16;
constexpr int kFleetBar4B = 17;
constexpr int kFleetBar5 = 18;
constexpr int kFirstFleetBar = kFleetBar2;
constexpr int kLastFleetBar = kFleetBar5;

// Both shades of the turn lamp lit: it is the player's turn.
constexpr int kTurnLampFirstShade = 19;
constexpr int kTurnLampSecondShade = 20;

// The banner shown while a special weapon is armed, and the weapons' icons,
// named after the area a shot with them strikes.
constexpr int kWeaponBanner = 21;
constexpr int kColumnWeapon = 22;       // the whole column
constexpr int kFiveInRowWeapon = 23;    // the cell and the four to its right
constexpr int kSpacedFourWeapon = 24;   // four cells two apart down the column
constexpr int kPlainWeaponA = 25;       // no area of its own
constexpr int kPlainWeaponB = 26;       // no area of its own
constexpr int kColumnOfThreeWeapon = 27; // the cell and the two below it
constexpr int kPlainWeaponC = 28;       // no area of its own
constexpr int kCrossWeapon = 29;        // the cell and its four neighbours
constexpr int kRowWeapon = 30;          // the whole row
constexpr int kFirstWeapon = kColumnWeapon;
constexpr int kLastWeapon = kRowWeapon;

// Positions 12, 31 and 32 stand for no element: never shown.
constexpr int kSparePosition = 12;

} // namespace element

// The string of a screen on which no element is seen.
inline std::string BlankScreenState()
{
    return std::string(kScreenStateLength, kNotShown);
}

// The string with exactly the elements at `positions` shown; std::out_of_range
// for a position beyond the string.
inline std::string ScreenStateWith(std::initializer_list<int> positions)
{
    std::string state = BlankScreenState();
    for (int p : positions)
        state.at(size_t(p)) = kShown;
    return state;
}

// The element at `position` is on screen; false for a position the string
// does not reach.
inline bool IsShown(const std::string& state, int position)
{
    return position >= 0 && size_t(position) < state.size() && state[size_t(position)] == kShown;
}
