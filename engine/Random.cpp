#include "engine/Random.h"

namespace {
thread_local uint32_t threadRandomState = 1;
}

void SeedRandom(uint32_t seed)
{
    threadRandomState = seed;
}

int NextRandom()
{
    RandomSequence sequence = RandomSequence::OfThisThread();
    int value = sequence.Next();
    sequence.StoreAsThisThread();
    return value;
}

RandomSequence RandomSequence::OfThisThread()
{
    return RandomSequence(threadRandomState);
}

void RandomSequence::StoreAsThisThread() const
{
    threadRandomState = m_state;
}
