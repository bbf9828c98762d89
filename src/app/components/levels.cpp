#include "app/components/game_components.h"
#include "engine/scene/component_type.h"
#include "levels/scenery/backdrop.h"

namespace skarvel {

void AddLevelComponents() {
    ComponentTypes::Add<Backdrop>();
}

}  // namespace skarvel
