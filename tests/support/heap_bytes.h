#pragma once

#include <malloc.h>

#include <cstdint>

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

}  // namespace skarvel
