#include "app/components/game_components.h"
#include "engine/scene/component_type.h"
#include "frontend/banner/checkpoint_text.h"
#include "frontend/localisation/localised_text.h"
#include "frontend/localisation/localization_manager.h"

namespace skarvel {

void AddFrontendComponents() {
    // One class a line.
    ComponentTypes::Add<LocalizationManager>();
    ComponentTypes::Add<LocalisedText>();
    ComponentTypes::Add<CheckpointText>();
}

}  // namespace skarvel
