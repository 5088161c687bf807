#include "app/LoopState.h"

bool autoPlay = false;
bool playHintPending = false;
WindowHandle mainDialogWindow = 0;
std::string blankScreenState;

void FillBlankScreenState()
{
    blankScreenState = BlankScreenState();
}
