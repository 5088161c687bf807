#pragma once
// The loop's mode flags as a test sets them, handed to the reader.

#include "screen/ClickPermission.h"

struct TestClickPermission : ClickPermission {
    bool autoPlay = false;
    bool playHintPending = false;

    bool AutoPlay() const override { return autoPlay; }
    bool PlayHintPending() const override { return playHintPending; }
};
