#include "engine/base/large_blocks.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace skarvel {
namespace {

constexpr int LARGE_BLOCK_BYTES = 128 * 1024;

}  // namespace

void GiveLargeBlocksBackAtOnce() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK_BYTES);
#endif
}

void GiveFreePagesBack() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace skarvel
