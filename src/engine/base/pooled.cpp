#include "engine/base/pooled.h"

#include <algorithm>
#include <array>
#include <new>
#include <utility>
#include <vector>

namespace skarvel {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool POOLS = false;  // The checker must see every block come and go.
#else
constexpr bool POOLS = true;
#endif

constexpr std::size_t GRAIN_BYTES = alignof(std::max_align_t);
constexpr std::size_t LARGEST_POOLED_BYTES = 2048;
constexpr std::size_t SLAB_BYTES = 16 * 1024;
constexpr std::size_t SIZE_CLASSES = LARGEST_POOLED_BYTES / GRAIN_BYTES + 1;

/// Where a free block lies when it is in none of the thread's own slabs.
constexpr std::ptrdiff_t FOREIGN = -1;

struct FreeBlock {
    FreeBlock* next;
};

/// One list of free blocks for each multiple of the grain, carved from slabs of that size. Each thread has its own, so
/// none waits for another.
class Pools {
public:
    void* Take(std::size_t bytes) {
        const std::size_t size = ClassOf(bytes);
        if (!m_Free[size]) Refill(size);
        m_TakenBytes += size * GRAIN_BYTES;
        return std::exchange(m_Free[size], m_Free[size]->next);
    }

    void Give(void* memory, std::size_t bytes) {
        m_TakenBytes -= ClassOf(bytes) * GRAIN_BYTES;
        FreeBlock*& free = m_Free[ClassOf(bytes)];
        free = new (memory) FreeBlock{free};
    }

    void GiveBackEmptySlabs() {
        for (std::size_t size = 1; size < SIZE_CLASSES; ++size) GiveBackEmptySlabs(size);
    }

    std::size_t BytesHeld() const {
        std::size_t slabs = 0;
        for (const std::vector<std::byte*>& ofSize : m_Slabs) slabs += ofSize.size();
        return slabs * SLAB_BYTES;
    }

    std::size_t BytesTaken() const { return m_TakenBytes; }

private:
    static std::size_t ClassOf(std::size_t bytes) { return (bytes + GRAIN_BYTES - 1) / GRAIN_BYTES; }
    static std::size_t BlocksPerSlab(std::size_t size) { return SLAB_BYTES / (size * GRAIN_BYTES); }

    /// Carves a new slab into blocks of one size.
    void Refill(std::size_t size) {
        auto* slab = static_cast<std::byte*>(::operator new(SLAB_BYTES));
        m_Slabs[size].push_back(slab);
        const std::size_t blockBytes = size * GRAIN_BYTES;
        for (std::size_t offset = 0; offset + blockBytes <= SLAB_BYTES; offset += blockBytes)
            m_Free[size] = new (slab + offset) FreeBlock{m_Free[size]};
    }

    /// A slab is empty when each of its blocks is on the free list. The others keep their order on it.
    void GiveBackEmptySlabs(std::size_t size) {
        std::vector<std::byte*>& slabs = m_Slabs[size];
        if (slabs.empty() || !m_Free[size]) return;
        std::ranges::sort(slabs);
        // A block that another thread took lies in none of this thread's slabs: it is counted nowhere and kept.
        const auto slabOf = [&slabs](const FreeBlock* block) -> std::ptrdiff_t {
            const auto* place = reinterpret_cast<const std::byte*>(block);
            const std::ptrdiff_t slab = std::ranges::upper_bound(slabs, place) - slabs.begin() - 1;
            return slab >= 0 && place < slabs[slab] + SLAB_BYTES ? slab : FOREIGN;
        };
        std::vector<std::size_t> freeBlocks(slabs.size());
        for (const FreeBlock* block = m_Free[size]; block; block = block->next)
            if (const std::ptrdiff_t slab = slabOf(block); slab != FOREIGN) ++freeBlocks[slab];
        const auto isEmpty = [&](std::ptrdiff_t slab) {
            return slab != FOREIGN && freeBlocks[slab] == BlocksPerSlab(size);
        };

        for (FreeBlock** link = &m_Free[size]; *link;)
            if (isEmpty(slabOf(*link)))
                *link = (*link)->next;
            else
                link = &(*link)->next;
        std::size_t kept = 0;
        for (std::size_t slab = 0; slab < slabs.size(); ++slab)
            if (isEmpty(static_cast<std::ptrdiff_t>(slab)))
                ::operator delete(slabs[slab]);
            else
                slabs[kept++] = slabs[slab];
        slabs.resize(kept);
    }

    std::array<FreeBlock*, SIZE_CLASSES> m_Free{};
    std::array<std::vector<std::byte*>, SIZE_CLASSES> m_Slabs;
    std::size_t m_TakenBytes = 0;
};

Pools& ThreadPools() {
    thread_local Pools& pools = *new Pools;  // Outlives every static that may still free into it.
    return pools;
}

}  // namespace

void* TakePooled(std::size_t bytes) {
    if (!POOLS || bytes > LARGEST_POOLED_BYTES) return ::operator new(bytes);
    return ThreadPools().Take(bytes);
}

void GivePooled(void* memory, std::size_t bytes) noexcept {
    if (!POOLS || bytes > LARGEST_POOLED_BYTES) return ::operator delete(memory, bytes);
    ThreadPools().Give(memory, bytes);
}

void GiveBackEmptySlabs() {
    if (POOLS) ThreadPools().GiveBackEmptySlabs();
}

std::size_t PooledBytesHeld() {
    return POOLS ? ThreadPools().BytesHeld() : 0;
}

std::size_t PooledBytesTaken() {
    return POOLS ? ThreadPools().BytesTaken() : 0;
}

}  // namespace skarvel
