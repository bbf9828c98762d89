#pragma once

#include <cstdint>
#include <type_traits>

#include "engine/base/pooled.h"

namespace skarvel {

/// Base of whatever a `Ref` may point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    // Objects and components come and go by the thousand as rooms are built and torn down.
    static void* operator new(std::size_t bytes) { return TakePooled(bytes); }
    static void operator delete(void* memory, std::size_t bytes) noexcept { GivePooled(memory, bytes); }

    /// True between destruction and the end of that frame, when the memory is freed.
    bool IsDestroyed() const { return *m_Generation != m_Birth; }

protected:
    /// Makes every `Ref` to this read as null.
    void Expire() {
        if (!IsDestroyed()) ++*m_Generation;
    }

private:
    template <class>
    friend class Ref;

    std::uint32_t* m_Generation;  ///< Outlives this, so that a `Ref` can always look at it.
    std::uint32_t m_Birth;
};

[[noreturn]] void ThrowNullRef();

/// A pointer that is safe to keep across frames: it reads as null once its target is destroyed, and using a null
/// one throws. It converts to and from a plain pointer, which is what to pass around within a frame.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : m_Target(target) {
        if (!target) return;
        const Tracked& tracked = *target;
        m_Generation = tracked.m_Generation;
        m_Birth = tracked.m_Birth;
    }

    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return m_Target && *m_Generation == m_Birth ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        T* target = Get();
        if (!target) [[unlikely]]
            ThrowNullRef();
        return target;
    }

private:
    T* m_Target = nullptr;
    const std::uint32_t* m_Generation = nullptr;
    std::uint32_t m_Birth = 0;
};

}  // namespace skarvel
