#pragma once
// The one way the shell includes the Windows headers: no min/max macros,
// and the shell and sound declarations the dialog needs.

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>
#include <shellapi.h>
