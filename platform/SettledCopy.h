#pragma once
// A screen copy made of several requests (bands) is not taken at one moment:
// a window that repaints between two of them is caught half old, half new.
// Such a copy differs from the next one, so copies are repeated until two in
// a row agree. A screen that never settles (an animation) is taken as the
// last copy showed it, as a single copy would have taken it.

#include <functional>

// Most copies compared with the one before them.
constexpr int kSettleCopies = 3;

// copy() makes one copy into scratch memory (false: the grab failed);
// store(compareOnly=false) writes it to the result, store(true) compares it
// with the result and writes it, returning whether nothing changed.
// Returns false only when a copy fails.
inline bool CopySettled(bool severalRequests, const std::function<bool()>& copy,
                        const std::function<bool(bool compare)>& store)
{
    if (!copy())
        return false;
    store(false);
    if (!severalRequests)
        return true; // one request is one moment
    for (int i = 0; i < kSettleCopies; ++i) {
        if (!copy())
            return false;
        if (store(true))
            return true;
    }
    return true;
}
