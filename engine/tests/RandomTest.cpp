#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/DrawStream.h"
#include "engine/Random.h"

namespace {

std::vector<int> Draw(int n)
{
    std::vector<int> values;
    for (int i = 0; i < n; ++i) {
        values.push_back(NextRandom());
    }
    return values;
}

// The first values of the C runtime's generator for seed 1.
const std::vector<int> kSeedOne = {41, 18467, 6334, 26500, 19169};

TEST(Random, MatchesTheRuntimeSequence)
{
    SeedRandom(1);
    EXPECT_EQ(Draw(5), kSeedOne);

    SeedRandom(0);
    EXPECT_EQ(Draw(3), (std::vector<int>{38, 7719, 21238}));
}

TEST(Random, ValuesStayWithinRange)
{
    SeedRandom(0xFFFFFFFFu);
    for (int v : Draw(100000)) {
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
}

TEST(Random, EachThreadHasItsOwnGenerator)
{
    SeedRandom(1);
    NextRandom();
    std::vector<int> otherThread;
    std::thread([&] {
        // A new thread starts from the default seed, whatever this one did.
        otherThread = Draw(2);
        SeedRandom(12345);
        Draw(10);
    }).join();
    EXPECT_EQ(otherThread, (std::vector<int>{kSeedOne[0], kSeedOne[1]}));
    // Seeding there changed nothing here.
    EXPECT_EQ(Draw(2), (std::vector<int>{kSeedOne[1], kSeedOne[2]}));
}

TEST(Random, SequenceContinuesTheThreadsGenerator)
{
    SeedRandom(1);
    RandomSequence sequence = RandomSequence::OfThisThread();
    EXPECT_EQ(sequence.Next(), kSeedOne[0]);
    EXPECT_EQ(sequence.Next(), kSeedOne[1]);
    sequence.StoreAsThisThread();
    EXPECT_EQ(NextRandom(), kSeedOne[2]);
}

} // namespace

// The draws computed ahead in blocks are the triples of the generator's
// values taken one after another, across block ends, and the stream's state
// is the generator's after the values used.
TEST(DrawStream, DrawsAreTheGeneratorsValuesInThrees)
{
    for (uint32_t seed : {1u, 0xFFFFFFFFu, 1733000000u}) {
        RandomSequence values(seed);
        DrawStream stream(seed);
        for (int taken = 0; taken < 3 * DrawStream::kBlock;) {
            const int used = 1 + taken % DrawStream::kAhead; // varied steps, over every block end
            const uint8_t* ahead = stream.Ahead();
            RandomSequence peek = values;
            for (int k = 0; k < DrawStream::kAhead; ++k) {
                const int r = peek.Next() % 10;
                const int c = peek.Next() % 10;
                const int o = peek.Next() % 2;
                ASSERT_EQ(ahead[k], (r * 10 + c) * 2 + o) << "seed " << seed << " draw " << taken + k;
            }
            stream.Skip(used);
            for (int v = 0; v < 3 * used; ++v) {
                values.Next();
            }
            taken += used;
            ASSERT_EQ(stream.State(), values.State()) << "seed " << seed << " after " << taken;
        }
    }
}
