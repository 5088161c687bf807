#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/CellMask.h"
#include "engine/LearnedFleets.h"

// What the search draws from when it uses what was learned: for each ship
// length a table of placement indexes, read with the low 12 bits of one random value,
// in which each placement on the grid appears in proportion to its count
// smoothed towards the mean count of the placements as far from the border
// (so a placement never seen keeps a share and a few games move the shares
// little), and the share of layouts built with the ships apart.
//
// Layouts are drawn as the plain search draws them, a ship at a time, each
// placement drawn again while it leaves no room, so a layout's chance follows
// the learned counts of its placements. Fleets that keep their ships apart
// are not a matter of single placements: a part of the layouts (apartShare)
// is built with every ship kept off the cells around the ships placed before,
// enough for the layouts drawn to keep their ships apart as often as the
// learned fleets did.
class LearnedDraws {
public:
    static constexpr int kTableSize = 4096; // small enough for the four tables to stay in the first-level cache
    static_assert((kTableSize & (kTableSize - 1)) == 0 && kTableSize <= 32768, "indexed by low bits of a value");
    // Times the mean count of a placement's ring added to its count.
    static constexpr int32_t kSmoothing = 4;

    explicit LearnedDraws(const LearnedFleets& learned);

    // The table of a ship length of the fleet (2..5).
    const uint8_t* TableFor(int length) const { return m_tables[size_t(length - LearnedFleets::kMinLength)].data(); }
    // A placement's cells and the cells around them, by placement index.
    const CellMask* AroundFor(int length) const { return m_around[size_t(length - LearnedFleets::kMinLength)].data(); }
    // Out of kTableSize: a layout is built apart when the low 12 bits of a random value fall below it.
    int32_t ApartShare() const { return m_apartShare; }

private:
    std::array<std::vector<uint8_t>, LearnedFleets::kLengths> m_tables;
    std::array<std::array<CellMask, ShipPlacements::kDrawCount>, LearnedFleets::kLengths> m_around;
    int32_t m_apartShare = 0;
};

// The draws of a search that uses what was learned, or null for the plain
// search: learning off, or fewer than LearnedFleets::kMinGames fleets counted.
std::shared_ptr<const LearnedDraws> LearnedDrawsFor(const LearnedFleets& learned, bool learningOn);
