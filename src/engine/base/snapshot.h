#pragma once

#include <utility>
#include <vector>

#include "engine/base/per_run.h"

namespace skarvel {

/// How many snapshots of any kind exist. While one does, a walk over plain pointers may be under way.
struct LiveSnapshots {
    int count = 0;
};

/// A short-lived list whose memory is reused, so that a steady frame allocates nothing. It is what to walk when the
/// walk itself may change the original.
template <class T>
class Snapshot {
public:
    Snapshot() {
        ++PerRun<LiveSnapshots>().count;
        auto& spares = PerRun<Spares>().lists;
        if (spares.empty()) return;
        m_Items = std::move(spares.back());
        spares.pop_back();
    }

    explicit Snapshot(const std::vector<T>& items) : Snapshot() { m_Items.assign(items.begin(), items.end()); }
    Snapshot(Snapshot&& other) noexcept : m_Items(std::move(other.m_Items)) { ++PerRun<LiveSnapshots>().count; }

    ~Snapshot() {
        --PerRun<LiveSnapshots>().count;
        if (m_Items.capacity() == 0) return;
        m_Items.clear();
        PerRun<Spares>().lists.push_back(std::move(m_Items));
    }

    void Add(T item) { m_Items.push_back(std::move(item)); }

    auto begin() { return m_Items.begin(); }
    auto end() { return m_Items.end(); }
    auto begin() const { return m_Items.begin(); }
    auto end() const { return m_Items.end(); }
    bool empty() const { return m_Items.empty(); }
    std::size_t size() const { return m_Items.size(); }
    const T& operator[](std::size_t index) const { return m_Items[index]; }

private:
    struct Spares {
        std::vector<std::vector<T>> lists;
    };

    std::vector<T> m_Items;
};

}  // namespace skarvel
