/*
 * Keeps all objects under two holders, of which just the stage is marked active, and moves
 * finished trees from the shelf to the stage. Destroyed things are kept in a list until they are
 * freed together.
 */
#include "engine/scene/running/object_tree.h"

namespace skarvel {

ObjectTree::ObjectTree() {
    m_Stage.m_Active = true;
}

Object& ObjectTree::Stage() {
    return PerRun<ObjectTree>().m_Stage;
}

Object& ObjectTree::Shelf() {
    return PerRun<ObjectTree>().m_Shelf;
}

int ObjectTree::NextInstanceId() {
    return ++PerRun<ObjectTree>().m_LastInstanceId;
}

void ObjectTree::Unpack(Object& bundle) {
    Snapshot<Component*> affected;
    // Taking the children out first leaves the bundle empty, so destroying it below doesn't reach
    // them. Waking comes last, when all the roots are in place and can find each other.
    for (auto& root : std::exchange(bundle.m_Children, {})) {
        root->m_Parent = &Stage();
        if (root->m_SwitchedOn) root->MarkActive(true, affected);
        Stage().m_Children.push_back(std::move(root));
    }
    bundle.Destroy();
    Object::Wake(affected);
}

void ObjectTree::DestroyScene() {
    for (Object* root : Stage().Children())
        if (!root->m_Kept && !root->Parent()) root->Destroy();
}

void ObjectTree::DestroyEverything() {
    // All are disabled before any is destroyed, and managers last, since the others still talk to them as they go.
    DestroyScene();
    for (Object* root : Stage().Children()) root->SetActive(false);
    // The count is read anew on every turn, so objects added during destruction are destroyed as
    // well.
    for (Object* holder : {&Stage(), &Shelf()})
        while (holder->ChildCount() > 0) holder->Child(holder->ChildCount() - 1).Destroy();
    FreeDestroyed();
}

void ObjectTree::Bury(std::unique_ptr<Tracked> destroyed) {
    PerRun<ObjectTree>().m_Destroyed.push_back(std::move(destroyed));
}

void ObjectTree::FreeDestroyed() {
    PerRun<ObjectTree>().m_Destroyed.clear();
}

}  // namespace skarvel
