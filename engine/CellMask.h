#pragma once

#include <cstdint>

#if defined(_MSC_VER)
#include <intrin.h>
#endif

// A set of cells of the 10x10 grid as 128 bits: cells 0..63 in `low`, 64..99
// in `high`. Bits 100..127 are no cell; kOffGrid uses the last of them to mark
// ship placements that leave the grid.
struct CellMask {
    uint64_t low = 0;
    uint64_t high = 0;

    static CellMask Cell(int index)
    {
        CellMask mask;
        mask.Set(index);
        return mask;
    }

    void Set(int index)
    {
        if (index < 64) {
            low |= uint64_t{1} << index;
        } else {
            high |= uint64_t{1} << (index - 64);
        }
    }

    bool Has(int index) const
    {
        return index < 64 ? (low >> index) & 1 : (high >> (index - 64)) & 1;
    }

    bool Any() const { return (low | high) != 0; }
    bool Intersects(const CellMask& other) const { return ((low & other.low) | (high & other.high)) != 0; }

    CellMask& operator|=(const CellMask& other)
    {
        low |= other.low;
        high |= other.high;
        return *this;
    }
};

inline CellMask operator|(CellMask a, const CellMask& b)
{
    return a |= b;
}

inline CellMask operator&(const CellMask& a, const CellMask& b)
{
    return CellMask{a.low & b.low, a.high & b.high};
}

// The cells of `a` that are not in `b`.
inline CellMask Without(const CellMask& a, const CellMask& b)
{
    return CellMask{a.low & ~b.low, a.high & ~b.high};
}

inline bool operator==(const CellMask& a, const CellMask& b)
{
    return a.low == b.low && a.high == b.high;
}

// Bit 127: set in every placement that leaves the grid and in every mask of
// cells a ship may not use, so one intersection test covers both.
constexpr CellMask kOffGrid{0, uint64_t{1} << 63};

inline int LowestBit(uint64_t bits)
{
#if defined(_MSC_VER)
    unsigned long index;
    _BitScanForward64(&index, bits);
    return static_cast<int>(index);
#else
    return __builtin_ctzll(bits);
#endif
}

// Calls visit(index) for every cell of the mask, in index order.
template <typename Visit>
void ForEachCell(const CellMask& mask, Visit visit)
{
    for (uint64_t bits = mask.low; bits != 0; bits &= bits - 1) {
        visit(LowestBit(bits));
    }
    for (uint64_t bits = mask.high; bits != 0; bits &= bits - 1) {
        visit(64 + LowestBit(bits));
    }
}
