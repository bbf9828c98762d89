#include "test_room.h"

#include "engine/data/data_files.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "levels/import/map_importer.h"
#include "script/route.h"

namespace skarvel {

void UseTestRoom(const std::string& levelFile) {
    if (!ReadFile(levelFile)) throw RouteFailure("cannot read " + levelFile);

    Object& holder = Object::Create("test room");
    holder.KeepAcrossScenes();
    // The importer comes with a later scene, and must be switched before anything has a first frame to ask it in.
    Scenes::OnLoaded(holder.Add<Component>(), [levelFile](const std::string&, LoadMode) {
        if (const Ref<MapImporter> importer = Scenes::Find<MapImporter>()) {
            importer->m_TestMode = true;
            importer->m_TestLevelPath = levelFile;
        }
    });
}

}  // namespace skarvel
