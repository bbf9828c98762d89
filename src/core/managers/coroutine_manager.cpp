/*
 * Starts a coroutine that waits and then calls the action once.
 */
#include "core/managers/coroutine_manager.h"

namespace skarvel {

void CoroutineManager::DelayAction(ActionDelegate action, float delaySeconds) {
    Start(DelayCoroutine(std::move(action), delaySeconds));
}

// Both parameters are taken by value, so they stay valid in the coroutine across the wait.
Routine CoroutineManager::DelayCoroutine(ActionDelegate action, float delaySeconds) {
    const Wait delay = delaySeconds > 0 ? Seconds(delaySeconds) : NextFrame();
    co_await delay;
    action();
}

}  // namespace skarvel
