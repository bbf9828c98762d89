#pragma once

#include <cstdint>

namespace skarvel {

/// Counts this thread's calls of `operator new`, which the tool replaces.
class Allocations {
public:
    static std::int64_t Count();

    /// Takes what the tool itself allocates in a scope off the count.
    class Uncounted {
    public:
        Uncounted() = default;
        ~Uncounted();
        Uncounted(const Uncounted&) = delete;

    private:
        std::int64_t m_Before = Count();
    };
};

}  // namespace skarvel
