#pragma once

#include <cstdint>

// Random values with the contract of the C runtime's rand/srand on Windows:
// values 0..32767 from the linear congruential generator
//     state = state * 214013 + 2531011;  value = (state >> 16) & 0x7fff
// with a default seed of 1. The state belongs to the calling thread, so seeding
// on one thread never changes the values drawn on another, and a run seeded
// with the same value reproduces exactly on every platform.

// Seeds the calling thread's generator.
void SeedRandom(uint32_t seed);

// Next value of the calling thread's generator, 0..32767.
int NextRandom();

// The same generator as a plain value, for hot loops that should not touch
// thread-local storage on every draw. Load it from the thread's generator,
// draw, and store it back so the thread's sequence continues unbroken.
class RandomSequence {
public:
    static constexpr uint32_t kMultiplier = 214013u;
    static constexpr uint32_t kIncrement = 2531011u;

    explicit RandomSequence(uint32_t state = 1) : m_state(state) {}

    int Next()
    {
        m_state = m_state * kMultiplier + kIncrement;
        return ValueOf(m_state);
    }

    // The value drawn when the generator reaches `state`.
    static int ValueOf(uint32_t state) { return static_cast<int>((state >> 16) & 0x7fffu); }

    uint32_t State() const { return m_state; }

    // The calling thread's generator as it stands, and back.
    static RandomSequence OfThisThread();
    void StoreAsThisThread() const;

private:
    uint32_t m_state;
};
