#pragma once

#include <cstdint>

// The placement draws of a search, read one after another from the random
// generator: each draw takes the next three values v1, v2, v3 and stands for
// the placement index (r * 10 + c) * 2 + o with r = v1 % 10, c = v2 % 10,
// o = v3 % 2 (ShipPlacements::ByDraw). Which draws a search makes does not
// depend on the board, only what it does with them, so they are computed
// ahead in blocks, each value straight from the block's starting state, with
// no chain of dependent steps; the loop that places ships only reads indexes.
class DrawStream {
public:
    static constexpr int kBlock = 256;
    // Draws readable ahead at any time, without a check of the block's end.
    static constexpr int kAhead = 8;

    explicit DrawStream(uint32_t state) : m_blockStart(state) { Fill(); }

    // The next kAhead draws; Skip says how many of them were used.
    const uint8_t* Ahead()
    {
        if (m_taken >= kBlock) {
            NextBlock();
        }
        return m_index + m_taken;
    }

    void Skip(int draws) { m_taken += draws; }

    // The generator's state after the values of the draws taken so far.
    uint32_t State() const;

private:
    void Fill();
    void NextBlock();

    uint32_t m_blockStart;
    int m_taken = 0;
    uint8_t m_index[kBlock + kAhead]; // a block and the first draws of the next
};
