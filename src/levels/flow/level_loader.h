#pragma once

#include <string>

#include "core/managers/singleton.h"

namespace skarvel {

/// The one place where the game changes scenes. After any load it broadcasts the scene's name followed by "Loaded".
class LevelLoader : public Singleton<LevelLoader> {
public:
    /// A scene's name, or its name, a comma and a parameter. Code names a scene through a constant of
    /// `core/scene_names.h`, never as text.
    void LoadScene(const std::string& request);
    void LoadScene(const char* request) = delete;
    void LoadSceneAdditive(const std::string& scene);
    void LoadSceneAdditive(const char* scene) = delete;
    void ReloadCurrentScene();

    const std::string& LevelParam() const { return m_LevelParam; }

private:
    void OnCreate() override;
    void OnEnable() override;
    static void OnSceneLoaded(const std::string& scene, LoadMode mode);

    std::string m_LevelParam;
};

}  // namespace skarvel
