#include "engine/Board.h"

#include <cstddef>

bool BoardsDiffer(const Board& a, const Board& b)
{
    if (a.size() != b.size()) {
        return true;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].hit != b[i].hit || a[i].sunk != b[i].sunk || a[i].miss != b[i].miss ||
            a[i].marked != b[i].marked) {
            return true;
        }
    }
    return false;
}
