#pragma once

#include <algorithm>
#include <vector>

namespace skarvel {

/// Gives back the room of a list that a group's build filled with tens of thousands of entries, once few are left.
/// It keeps `kept` entries' room, more than an ordinary frame adds, so that such a frame needs no allocation.
template <class T>
void GiveBackExcess(std::vector<T>& list, std::size_t kept) {
    if (list.capacity() <= kept || list.size() * 4 > list.capacity()) return;
    std::vector<T> smaller;
    smaller.reserve(std::max(kept, list.size() * 2));
    smaller.assign(list.begin(), list.end());
    list.swap(smaller);
}

/// The bytes that a list takes from the heap.
template <class T>
std::size_t BytesOf(const std::vector<T>& list) {
    return list.capacity() * sizeof(T);
}

}  // namespace skarvel
