#include "engine/render/renderer.h"

#include <algorithm>

namespace skarvel {
namespace {

struct RunningRenderers {
    std::vector<Renderer*> list;
};

}  // namespace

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
    running[m_RunningIndex] = running.back();
    running[m_RunningIndex]->m_RunningIndex = m_RunningIndex;
    running.pop_back();
}

void Renderer::OnReparented() {
    m_MayBeGrouped = true;
}

const Material& Renderer::OwnMaterial() {
    if (!m_Material || m_Material != m_OwnMaterial) m_Material = m_OwnMaterial = m_Material.Clone();
    return m_Material;
}

GroupEffect Renderer::EffectOfGroups() const {
    GroupEffect effect;
    if (!m_MayBeGrouped) return effect;
    m_MayBeGrouped = false;
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        for (const RenderGroup* group : object->GetAll<RenderGroup>()) {
            group->Affect(effect);
            m_MayBeGrouped = true;
        }
    }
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
