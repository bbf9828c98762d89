#pragma once

#include <functional>

#include "core/managers/singleton.h"

namespace skarvel {

/// Runs delayed actions on an object that outlives whoever asked for them.
class CoroutineManager : public Singleton<CoroutineManager> {
public:
    /// It may run after its caller is gone, so it must hold a `Ref` and not a pointer.
    using ActionDelegate = std::function<void()>;

    /// In scaled time; a delay of 0 means the next frame.
    void DelayAction(ActionDelegate action, float delaySeconds);
    static Routine DelayCoroutine(ActionDelegate action, float delaySeconds);
};

}  // namespace skarvel
