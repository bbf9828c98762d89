/*
 * Turns scene requests, whether messages or direct calls, into loads and announces each finished
 * load. The object outlives the scenes, so m_LevelParam can be read after the change.
 */
#include "levels/flow/level_loader.h"

#include "core/bus/messenger.h"
#include "engine/base/strings.h"

namespace skarvel {

void LevelLoader::OnCreate() {
    Owner().KeepAcrossScenes();
    Scenes::OnLoaded(*this, &OnSceneLoaded);
}

void LevelLoader::OnEnable() {
    Singleton::OnEnable();
    Listen<"LoadScene">(this, static_cast<void (LevelLoader::*)(const std::string&)>(&LevelLoader::LoadScene));
    Listen<"RELOADSCENE">(this, &LevelLoader::ReloadCurrentScene);
}

void LevelLoader::LoadScene(const std::string& request) {
    const std::vector<std::string> parts = Split(request, ',');
    // "Cave,3" loads "Cave" and keeps "3". A request without a comma leaves the earlier parameter
    // in place.
    if (parts.size() > 1) m_LevelParam = parts[1];
    Scenes::Load(parts[0]);
}

void LevelLoader::LoadSceneAdditive(const std::string& scene) {
    Scenes::Load(scene, LoadMode::ADDITIVE);
}

void LevelLoader::ReloadCurrentScene() {
    Scenes::Load(Scenes::Active());
}

void LevelLoader::OnSceneLoaded(const std::string& scene, LoadMode) {
    // Loading "InGame" announces "InGameLoaded", which LevelStart listens for.
    Messenger<>::Announce(scene + "Loaded");
}

}  // namespace skarvel
