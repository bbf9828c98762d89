#include "engine/base/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace skarvel {
namespace {

/// Generation counters are reused but never freed or reset, so a stale `Ref` can never match again.
class Generations {
public:
    static Generations& All() {
        static Generations& all = *new Generations;  // Outlives every static that holds a `Ref`.
        return all;
    }

    std::uint32_t* Take() {
        if (m_Free.empty()) return &m_Counters.emplace_back(0);
        std::uint32_t* counter = m_Free.back();
        m_Free.pop_back();
        return counter;
    }

    void GiveBack(std::uint32_t* counter) { m_Free.push_back(counter); }

private:
    std::deque<std::uint32_t> m_Counters;
    std::vector<std::uint32_t*> m_Free;
};

}  // namespace

Tracked::Tracked() : m_Generation(Generations::All().Take()), m_Birth(*m_Generation) {}

Tracked::~Tracked() {
    Expire();
    Generations::All().GiveBack(m_Generation);
}

void ThrowNullRef() {
    throw std::logic_error("used a reference that is unset or whose target was destroyed");
}

}  // namespace skarvel
