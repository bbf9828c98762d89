/*
 * Calls the seven group functions in turn, so a new group must be called here too.
 */
#include "app/components/game_components.h"

namespace skarvel {

void AddGameComponents() {
    AddCoreComponents();
    AddLevelComponents();
    AddPlayerComponents();
    AddObjectComponents();
    AddEnemyComponents();
    AddBossComponents();
    AddFrontendComponents();
}

}  // namespace skarvel
