#pragma once
// The main dialog's menu commands (menu 129, and the tray menu's Options):
// the options dialog, teaching screens, learning the opponents' fleets, the
// support library's help actions,
// the game's page and the about box. The main dialog's command dispatch hands every command
// here first.

#include "ui/framework/Win32.h"

#include <cstdint>

// Loads the support library beside the program and greys its menu items
// when it is missing. Called once while the main dialog initialises.
void PrepareMenuCommands(HWND mainDialog);

// Carries out the command; false when id is not a menu command of this
// kind. gameWindow: the game window the reader holds, 0 when none.
bool HandleMenuCommand(HWND mainDialog, UINT id, uintptr_t gameWindow);
