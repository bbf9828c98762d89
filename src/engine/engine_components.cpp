#include "engine/engine.h"
#include "engine/scene/component_type.h"

namespace skarvel {

void AddEngineComponents() {
    // Physics

    // Drawing

    // Text and interface

    // Animation and particles

    // Audio
}

}  // namespace skarvel
