#include "engine/base/pooled.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

namespace skarvel {
namespace {

// A size that nothing else in the process takes, and enough blocks of it to fill several slabs.
constexpr std::size_t BLOCK_BYTES = 2000;
constexpr int BLOCKS = 40;

TEST(Pools, OnlySlabsWithNoBlockTakenAreGivenBackAndWhatIsTakenStaysIntact) {
    const std::size_t before = PooledBytesHeld();
    std::vector<void*> blocks;
    for (int block = 0; block < BLOCKS; ++block) blocks.push_back(TakePooled(BLOCK_BYTES));
    const std::size_t full = PooledBytesHeld();
    if (full == before) GTEST_SKIP() << "this build takes every block from the general allocator";

    void* kept = blocks.back();
    blocks.pop_back();
    std::memset(kept, 0x5a, BLOCK_BYTES);
    for (void* block : blocks) GivePooled(block, BLOCK_BYTES);
    GiveBackEmptySlabs();
    const std::size_t holding = PooledBytesHeld();
    EXPECT_GT(holding, before) << "the kept block's slab stays";
    EXPECT_LT(holding - before, (full - before) / 4);
    EXPECT_EQ(static_cast<unsigned char*>(kept)[BLOCK_BYTES - 1], 0x5a);

    // The blocks that stayed free beside the kept one are handed out again before any new slab, and never the kept one.
    blocks.clear();
    for (int block = 1; block < BLOCKS; ++block) blocks.push_back(TakePooled(BLOCK_BYTES));
    EXPECT_EQ(std::count(blocks.begin(), blocks.end(), kept), 0);
    EXPECT_EQ(PooledBytesHeld(), full);
    for (void* block : blocks) GivePooled(block, BLOCK_BYTES);
    GivePooled(kept, BLOCK_BYTES);
    GiveBackEmptySlabs();
    EXPECT_EQ(PooledBytesHeld(), before);
}

// Each thread has its own pools, so a block given back on another thread than the one that took it lies in none of
// the giver's slabs: it must neither count toward them nor be lost.
TEST(Pools, ABlockGivenBackOnAnotherThreadStaysUsableThereAndFreesNothingWrongly) {
    void* fromHere = TakePooled(BLOCK_BYTES);
    std::thread([fromHere] {
        const std::size_t before = PooledBytesHeld();
        void* own = TakePooled(BLOCK_BYTES);
        if (PooledBytesHeld() == before) GTEST_SKIP() << "this build takes every block from the general allocator";
        GivePooled(own, BLOCK_BYTES);
        GivePooled(fromHere, BLOCK_BYTES);
        GiveBackEmptySlabs();
        EXPECT_EQ(PooledBytesHeld(), before) << "the thread's own empty slab is freed";
        EXPECT_EQ(TakePooled(BLOCK_BYTES), fromHere) << "the other thread's block is still free here";
    }).join();
}

}  // namespace
}  // namespace skarvel
