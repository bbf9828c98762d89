#pragma once

#include <cstddef>

namespace skarvel {

/// Memory for what is made and unmade by the thousand, such as objects and components: a room's build takes it from
/// lists of free blocks by size rather than from the general allocator one block at a time, and what a torn-down
/// group gives back serves the next. Blocks are kept for reuse, never returned. Large sizes go to the general
/// allocator, and so does everything in a build that checks memory.
void* TakePooled(std::size_t bytes);
/// `bytes` as given to `TakePooled`.
void GivePooled(void* memory, std::size_t bytes) noexcept;

}  // namespace skarvel
