#pragma once
// No exception leaves a timer tick or a command of the dialog: each piece of
// work runs guarded, and what it throws ends that piece only.

template <typename Work>
bool Guarded(Work&& work) noexcept
{
    try {
        work();
        return true;
    } catch (...) {
        return false;
    }
}
