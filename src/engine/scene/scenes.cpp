/*
 * Queues scene loads and carries them out when the engine's loop calls `RunPendingLoads`. Each
 * load builds the scene's prototype or reuses it, unpacks a copy into the object tree and then
 * tells the subscribers. Queue, active name, subscriptions and prototypes share one state per run.
 * The searches by name and tag return the first active match in the tree, or null.
 */
#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/data/data_files.h"
#include "engine/scene/prototypes/object_copier.h"
#include "engine/scene/prototypes/prototype_builder.h"
#include "engine/scene/running/guard.h"

namespace skarvel {
namespace {

struct Request {
    std::string scene;
    LoadMode mode;
};

struct Subscription {
    Ref<Component> owner;
    Scenes::Listener listener;
};

struct SceneState {
    std::string active;
    std::vector<Request> pending;
    std::vector<Subscription> subscriptions;
    NameMap<const Object*> prototypes;
};

void Announce(const Request& request) {
    auto& subscriptions = PerRun<SceneState>().subscriptions;
    std::erase_if(subscriptions, [](const Subscription& subscription) { return !subscription.owner; });
    // Goes through a copy, since a listener may subscribe others and so move the vector; those
    // hear of the next load first. The owner is tested again because an earlier listener may have
    // destroyed it.
    for (const Subscription& subscription : std::vector(subscriptions))
        if (subscription.owner) Guard(*subscription.owner, [&] { subscription.listener(request.scene, request.mode); });
}

template <class Test>
Ref<Object> FindActive(Test test) {
    // The stage is part of its own subtree but is not an object that a scene brought, so it is
    // passed over.
    for (Object* object : ObjectTree::Stage().Subtree())
        if (object != &ObjectTree::Stage() && object->IsActive() && test(*object)) return object;
    return nullptr;
}

const NameKind& SceneNames() {
    // Created on first use, so a `SceneName` constant in another file can rely on it whatever the
    // order in which globals are initialized.
    static const NameKind kind("scene", "data/scenes", [](std::string_view name) {
        const std::vector<std::string> names = Scenes::Names();
        return std::ranges::find(names, name) != names.end();
    });
    return kind;
}
}  // namespace

void Scenes::Load(std::string_view name, LoadMode mode) {
    PerRun<SceneState>().pending.push_back({std::string(name), mode});
}

bool Scenes::IsLoading() {
    return !PerRun<SceneState>().pending.empty();
}

const std::string& Scenes::Active() {
    return PerRun<SceneState>().active;
}

void Scenes::SetActive(std::string_view name) {
    // Changes the name alone; nothing is loaded or destroyed.
    PerRun<SceneState>().active = name;
}

void Scenes::OnLoaded(Component& owner, Listener listener) {
    PerRun<SceneState>().subscriptions.push_back({&owner, std::move(listener)});
}

SceneName::SceneName(const char* text) : CodeName(SceneNames(), text) {}

std::vector<std::string> Scenes::Names() {
    std::vector<std::string> names;
    for (const std::string& file : DataFiles::List("scenes", ".yaml")) names.push_back(FileStem(file));
    return names;
}

const Object& Scenes::Prototype(std::string_view name) {
    const std::string scene(name);
    // A new slot holds null. If the build throws, it stays null and the next call tries again.
    const Object*& prototype = PerRun<SceneState>().prototypes[scene];
    if (!prototype) prototype = &PrototypeBuilder::BuildScene(scene, DataNode::Load("scenes/" + scene + ".yaml"));
    return *prototype;
}

Ref<Object> Scenes::FindByName(std::string_view name) {
    return FindActive([name](const Object& object) { return object.Name() == name; });
}

Ref<Object> Scenes::FindByTag(std::string_view tag) {
    return FindActive([tag](const Object& object) { return object.HasTag(tag); });
}

void Scenes::RunPendingLoads() {
    // The queue is emptied before the first load, so a load that a listener asks for waits for the
    // next call, and `IsLoading` is already false during the announcements unless there is such a
    // request.
    for (const Request& request : std::exchange(PerRun<SceneState>().pending, {})) {
        // Comes before `DestroyScene`, so that a scene that fails to build leaves the present one
        // standing.
        const Object& prototype = Prototype(request.scene);
        if (request.mode == LoadMode::SINGLE) {
            ObjectTree::DestroyScene();
            // Set before unpacking, so that code run by `Unpack` already reads the new name.
            SetActive(request.scene);
            Clock::MarkSceneLoad();
        }
        ObjectTree::Unpack(CopyToShelf(prototype));
        Announce(request);
    }
}

}  // namespace skarvel
