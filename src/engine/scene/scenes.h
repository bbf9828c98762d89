#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/code_names.h"
#include "engine/scene/component.h"
#include "engine/scene/running/object_tree.h"

namespace skarvel {

enum class LoadMode {
    SINGLE,   ///< Replaces all objects but those kept across scenes, and becomes the active scene.
    ADDITIVE  ///< Joins what is there.
};

/// A scene that code names, declared once as a constant at namespace scope and checked as the game starts.
class SceneName : public CodeName {
public:
    explicit SceneName(const char* text);
};

/// The scenes in `data/scenes/`, and searches through the objects they have brought.
class Scenes {
public:
    using Listener = std::function<void(const std::string& scene, LoadMode mode)>;

    /// Asks for a load at the start of the next frame; the caller goes on meanwhile and may watch `IsLoading`.
    static void Load(std::string_view name, LoadMode mode = LoadMode::SINGLE);
    static bool IsLoading();
    static const std::string& Active();
    static void SetActive(std::string_view name);
    /// Tells the listener of every load for as long as `owner` lives: after the scene's objects have been created and
    /// enabled, before their first frame.
    static void OnLoaded(Component& owner, Listener listener);

    static std::vector<std::string> Names();
    /// The never-active original of a scene, whose children are the scene's roots.
    static const Object& Prototype(std::string_view name);

    // Searches see active objects only, in tree order, and walk the whole tree: they are not for every frame.
    static Ref<Object> FindByName(std::string_view name);
    static Ref<Object> FindByTag(std::string_view tag);

    template <class T>
    static Snapshot<T*> FindAll() {
        Snapshot<T*> matches;
        for (T* match : ObjectTree::Stage().GetAllAtOrBelow<T>())
            if (match->Owner().IsActive()) matches.Add(match);
        return matches;
    }

    template <class T>
    static Ref<T> Find() {
        const Snapshot<T*> matches = FindAll<T>();
        return matches.empty() ? nullptr : matches[0];
    }

    /// For the engine's loop.
    static void RunPendingLoads();
};

}  // namespace skarvel
