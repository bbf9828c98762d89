#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace skarvel {

/// What a routine can `co_await`. A wait for time always lasts at least until the next frame.
struct Wait {
    enum class Kind { SECONDS, REAL_SECONDS, END_OF_FRAME };

    Kind kind = Kind::REAL_SECONDS;
    float seconds = 0;
};

constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::SECONDS, seconds};
}

constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::REAL_SECONDS, seconds};
}

constexpr Wait NextFrame() {
    return RealSeconds(0);
}

/// Until this frame has been drawn.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::END_OF_FRAME};
}

/// A function that can wait, for a `Wait` or for another routine. `Component::Start` runs it. Its parameters outlive
/// the caller, so take them by value (a `Ref`, not a pointer), and do not write one as a lambda that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::unique_ptr<Routine> inner;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
        std::suspend_always await_transform(Wait next);
        std::suspend_always await_transform(Routine routine);
    };

    Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    ~Routine();

    /// Runs up to the next wait and gives it, or null at the end. Passes on what the routine throws.
    const Wait* Resume();

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}

    std::coroutine_handle<promise_type> m_Handle;
};

/// Names a started routine so that it can be stopped. One that has ended is harmless.
enum class RoutineId : int { NONE };

}  // namespace skarvel
