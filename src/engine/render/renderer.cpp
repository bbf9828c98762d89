/*
 * Keeps the list of enabled renderers for each run and works out how groups, materials and
 * transforms bear on one of them.
 */
#include "engine/render/renderer.h"

#include <algorithm>

namespace skarvel {
namespace {

struct RunningRenderers {
    std::vector<Renderer*> list;
};

}  // namespace

GroupEffect EffectOfGroupsOn(const Object& object) {
    GroupEffect effect;
    // Groups take effect from the object itself up to the root, so each one finds what those
    // nearer have set.
    for (const Object* holder = &object; holder; holder = holder->Parent()) {
        for (const RenderGroup* group : holder->GetAll<RenderGroup>()) {
            group->Affect(effect);
            effect.isGrouped = true;
        }
    }
    return effect;
}

std::span<Renderer* const> Renderer::Running() {
    return PerRun<RunningRenderers>().list;
}

void Renderer::OnEnable() {
    auto& running = PerRun<RunningRenderers>().list;
    m_RunningIndex = running.size();
    running.push_back(this);
    m_MayBeGrouped = true;
}

void Renderer::OnDisable() {
    auto& running = PerRun<RunningRenderers>().list;
    // The last renderer fills the gap and learns its new index: taking A out of A, B, C leaves C,
    // B. This keeps removal quick however long the list is.
    running[m_RunningIndex] = running.back();
    running[m_RunningIndex]->m_RunningIndex = m_RunningIndex;
    running.pop_back();
}

void Renderer::OnReparented() {
    m_MayBeGrouped = true;
}

const Material& Renderer::OwnMaterial() {
    // Assigning another material makes the next call clone again. Two empty handles compare equal,
    // hence the separate test for none.
    if (!material || material != m_OwnMaterial) material = m_OwnMaterial = material.Clone();
    return material;
}

GroupEffect Renderer::EffectOfGroups() const {
    if (!m_MayBeGrouped) return {};
    const GroupEffect effect = EffectOfGroupsOn(Owner());
    // Only the absence of groups is remembered, until the renderer is enabled or reparented. A
    // group's effect is worked out anew on each call.
    m_MayBeGrouped = effect.isGrouped;
    return effect;
}

Rect Renderer::ToWorld(const Rect& local) const {
    const Transform& world = Owner().World();
    const auto absolute = [](Vec2 vector) { return Vec2{std::abs(vector.x), std::abs(vector.y)}; };
    Vec2 size = absolute(local.Size() * world.scale);
    if (world.rotation != 0)
        size = absolute(Vec2{size.x, 0}.Rotated(world.rotation)) + absolute(Vec2{0, size.y}.Rotated(world.rotation));
    return Rect::Around(world.Apply(local.Center()), size);
}

}  // namespace skarvel
