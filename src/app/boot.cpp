/*
 * Registers the component types, selects the edition, checks the code names and then loads the
 * scene that settings/scenes.yaml gives under "first".
 */
#include "app/boot.h"

#include "app/components/game_components.h"
#include "core/edition.h"
#include "engine/data/code_names.h"
#include "engine/data/data_node.h"
#include "engine/scene/scenes.h"

namespace skarvel {

void Boot(const Edition& edition) {
    // Comes first so that the component types are known before a scene that uses them loads.
    AddGameComponents();
    Edition::Select(edition);
    CodeName::CheckAt(NameCheck::AT_START);
    Scenes::Load(DataNode::Load("settings/scenes.yaml")["first"].Text());
}

void CheckAfterFirstPicture() {
    CodeName::CheckAt(NameCheck::AFTER_FIRST_PICTURE);
}

}  // namespace skarvel
