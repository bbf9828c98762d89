#pragma once

#include <cstddef>

namespace skarvel {

/// Memory for what is made and unmade by the thousand, such as objects and components: a room's build takes it from
/// lists of free blocks by size rather than from the general allocator one block at a time, and what a torn-down
/// group gives back serves the next. Large sizes go to the general allocator, and so does everything in a build that
/// checks memory.
void* TakePooled(std::size_t bytes);
/// `bytes` as given to `TakePooled`.
void GivePooled(void* memory, std::size_t bytes) noexcept;

/// Frees the slabs of this thread's pools in which no block is taken. Each group takes blocks of its own sizes: without
/// this the pools would keep the most that each size has ever held.
void GiveBackEmptySlabs();
/// What this thread's pools hold, taken or free.
std::size_t PooledBytesHeld();
/// What this thread's pools have handed out, by whole blocks.
std::size_t PooledBytesTaken();

}  // namespace skarvel
