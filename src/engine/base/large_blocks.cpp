/*
 * Tunes glibc's `malloc` and trims its free pages on request; with another C library both
 * functions do nothing.
 */
#include "engine/base/large_blocks.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace skarvel {
namespace {

constexpr int LARGE_BLOCK_BYTES = 128 * 1024;
constexpr int FREE_ROOM_KEPT_AT_TOP_BYTES = 1024 * 1024;

}  // namespace

void SetWhenTheHeapGivesMemoryBack() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
    mallopt(M_TRIM_THRESHOLD, FREE_ROOM_KEPT_AT_TOP_BYTES);
#endif
}

void GiveFreePagesBack() {
#ifdef __GLIBC__
    // The 0 asks for no spare room at the heap's top.
    malloc_trim(0);
#endif
}

}  // namespace skarvel
