#pragma once

namespace skarvel {

/// The bookkeeping behind `PerRun`.
class RunState {
public:
    /// Drops every value that `PerRun` made, the newest first. The engine calls this when it ends.
    static void DropAll();

private:
    template <class T>
    friend T& PerRun();

    static void Remember(void (*drop)());

    template <class T>
    static inline T* m_Value = nullptr;
};

/// The one `T` of this run, made on first use. All static state lives here, so that a restart finds none of it.
template <class T>
T& PerRun() {
    if (!RunState::m_Value<T>) [[unlikely]] {
        RunState::m_Value<T> = new T();
        RunState::Remember([] {
            delete RunState::m_Value<T>;
            RunState::m_Value<T> = nullptr;
        });
    }
    return *RunState::m_Value<T>;
}

}  // namespace skarvel
