#include "measure/allocations.h"

#include <cstdlib>
#include <new>

namespace skarvel {
namespace {

thread_local std::int64_t count = 0;

}  // namespace

std::int64_t Allocations::Count() {
    return count;
}

Allocations::Uncounted::~Uncounted() {
    count = m_Before;
}

}  // namespace skarvel

// AddressSanitizer has operators of its own, which check more; a build with it counts nothing.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    ++skarvel::count;
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
