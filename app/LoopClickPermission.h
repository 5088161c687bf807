#pragma once
// The reader's permission to click, answered from the loop's mode flags.

#include "screen/ClickPermission.h"

// The one permission the main dialog hands the reader: autoPlay and
// playHintPending as they are at the moment of asking.
const ClickPermission& LoopClickPermission();
