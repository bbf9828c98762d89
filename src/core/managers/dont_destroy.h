#pragma once

#include "core/managers/singleton.h"

namespace skarvel {

/// Keeps the object that it sits on across scene loads.
class DontDestroy : public Singleton<DontDestroy> {
    void OnCreate() override { Owner().KeepAcrossScenes(); }
};

}  // namespace skarvel
