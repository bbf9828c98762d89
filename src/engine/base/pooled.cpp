#include "engine/base/pooled.h"

#include <array>
#include <new>
#include <utility>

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

struct FreeBlock {
    FreeBlock* next;
};

/// One list of free blocks for each multiple of the grain. Each thread has its own, so none waits for another.
class Pools {
public:
    void* Take(std::size_t bytes) {
        FreeBlock*& free = m_Free[ClassOf(bytes)];
        if (!free) Refill(free, ClassOf(bytes) * GRAIN_BYTES);
        return std::exchange(free, free->next);
    }

    void Give(void* memory, std::size_t bytes) {
        FreeBlock*& free = m_Free[ClassOf(bytes)];
        free = new (memory) FreeBlock{free};
    }

private:
    static std::size_t ClassOf(std::size_t bytes) { return (bytes + GRAIN_BYTES - 1) / GRAIN_BYTES; }

    /// Carves a new slab into blocks of one size.
    static void Refill(FreeBlock*& free, std::size_t blockBytes) {
        auto* slab = static_cast<std::byte*>(::operator new(SLAB_BYTES));
        for (std::size_t offset = 0; offset + blockBytes <= SLAB_BYTES; offset += blockBytes)
            free = new (slab + offset) FreeBlock{free};
    }

    std::array<FreeBlock*, LARGEST_POOLED_BYTES / GRAIN_BYTES + 1> m_Free{};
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

}  // namespace skarvel
