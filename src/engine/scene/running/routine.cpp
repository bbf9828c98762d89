/*
 * Runs coroutines that can wait for one another: an awaited routine is stored in the promise of
 * the outer one and is resumed in its place until it ends.
 */
#include "engine/scene/running/routine.h"

namespace skarvel {

std::suspend_always Routine::promise_type::await_transform(Wait next) {
    wait = next;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine routine) {
    inner = std::make_unique<Routine>(std::move(routine));
    return {};
}

Routine::~Routine() {
    if (m_Handle) m_Handle.destroy();
}

const Wait* Routine::Resume() {
    promise_type& state = m_Handle.promise();
    // When an inner routine ends, the outer goes on within the same call. An inner failure leaves
    // here without resuming the outer, so the outer can't catch it.
    do {
        if (state.inner) {
            if (const Wait* wait = state.inner->Resume()) return wait;
            state.inner.reset();
        }
        m_Handle.resume();
        if (state.failure) std::rethrow_exception(state.failure);
    } while (state.inner);
    return m_Handle.done() ? nullptr : &state.wait;
}

}  // namespace skarvel
