#pragma once

#include <malloc.h>

#include <cstdint>

#include "engine/base/pooled.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace skarvel {

/// The bytes that the process has taken from the allocator and not given back, the graphics driver's included.
inline std::int64_t HeapBytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

/// What the game has taken, from the heap or from the pools. The free blocks of the pools do not count: which of their
/// slabs are given back depends on where the blocks still taken happen to lie.
inline std::int64_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    return HeapBytesInUse();
#else
    return HeapBytesInUse() - static_cast<std::int64_t>(PooledBytesHeld() - PooledBytesTaken());
#endif
}

}  // namespace skarvel
