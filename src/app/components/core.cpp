#include "app/components/game_components.h"
#include "core/bus/senders.h"
#include "core/managers/coroutine_manager.h"
#include "core/managers/dont_destroy.h"
#include "engine/scene/component_type.h"

namespace skarvel {

void AddCoreComponents() {
    // One class a line.
    ComponentTypes::Add<CoroutineManager>();
    ComponentTypes::Add<DontDestroy>();
    ComponentTypes::Add<EventFunction>();
    ComponentTypes::Add<SendMessage>();
}

}  // namespace skarvel
