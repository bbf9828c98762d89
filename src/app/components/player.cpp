#include "app/components/game_components.h"
#include "engine/scene/component_type.h"

namespace skarvel {

void AddPlayerComponents() {
    // One class a line.
}

}  // namespace skarvel
