#include "engine/DrawStream.h"

#include "engine/Random.h"

namespace {

constexpr int kDrawsPerFill = DrawStream::kBlock + DrawStream::kAhead;
constexpr int kStepsPerFill = kDrawsPerFill * 3;

// The generator k steps ahead of a state s is at multiplier[k] * s + increment[k].
struct GeneratorJumps {
    uint32_t multiplier[kStepsPerFill + 1];
    uint32_t increment[kStepsPerFill + 1];
};

constexpr GeneratorJumps MakeJumps()
{
    GeneratorJumps jumps{};
    jumps.multiplier[0] = 1;
    jumps.increment[0] = 0;
    for (int k = 1; k <= kStepsPerFill; ++k) {
        jumps.multiplier[k] = jumps.multiplier[k - 1] * RandomSequence::kMultiplier;
        jumps.increment[k] = jumps.increment[k - 1] * RandomSequence::kMultiplier + RandomSequence::kIncrement;
    }
    return jumps;
}

constexpr GeneratorJumps kJumps = MakeJumps();

// The jumps to the first, second and third value of each draw of a block,
// each in an array of its own so that the filling loop reads them in order.
struct DrawJumps {
    uint32_t multiplier[3][kDrawsPerFill];
    uint32_t increment[3][kDrawsPerFill];
};

constexpr DrawJumps MakeDrawJumps()
{
    DrawJumps jumps{};
    for (int k = 0; k < kDrawsPerFill; ++k) {
        for (int value = 0; value < 3; ++value) {
            jumps.multiplier[value][k] = kJumps.multiplier[3 * k + value + 1];
            jumps.increment[value][k] = kJumps.increment[3 * k + value + 1];
        }
    }
    return jumps;
}

constexpr DrawJumps kDrawJumps = MakeDrawJumps();

inline uint32_t ValueAt(uint32_t state)
{
    return static_cast<uint32_t>(RandomSequence::ValueOf(state));
}

} // namespace

uint32_t DrawStream::State() const
{
    return kJumps.multiplier[3 * m_taken] * m_blockStart + kJumps.increment[3 * m_taken];
}

void DrawStream::Fill()
{
    const uint32_t s = m_blockStart;
    for (int k = 0; k < kDrawsPerFill; ++k) {
        const uint32_t r = ValueAt(kDrawJumps.multiplier[0][k] * s + kDrawJumps.increment[0][k]) % 10;
        const uint32_t c = ValueAt(kDrawJumps.multiplier[1][k] * s + kDrawJumps.increment[1][k]) % 10;
        const uint32_t o = ValueAt(kDrawJumps.multiplier[2][k] * s + kDrawJumps.increment[2][k]) % 2;
        m_index[k] = static_cast<uint8_t>((r * 10 + c) * 2 + o);
    }
    m_taken = 0;
}

void DrawStream::NextBlock()
{
    m_blockStart = State();
    Fill();
}
