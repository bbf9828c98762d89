/*
 * Carries bodies by making them children of this object for as long as they overlap its trigger.
 * Each entry in the list remembers the parent a body had on arrival, and letting go restores it.
 * The death of the player releases everything.
 */
#include "objects/platforms/stick_to_platform.h"

#include <algorithm>

#include "core/bus/messenger.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"

namespace skarvel {

void StickToPlatform::Describe(Schema<StickToPlatform>& schema) {
    schema.Field("m_StickyLayers", &StickToPlatform::m_StickyLayers).Method("UnStickAll", &StickToPlatform::UnStickAll);
}

void StickToPlatform::UnStickAll() {
    while (!m_StuckObjects.empty()) UnStickObj(m_StuckObjects.back());
}

const StickToPlatform::StuckPair* StickToPlatform::GetPair(const Body* body) const {
    const auto pair =
        std::ranges::find_if(m_StuckObjects, [body](const StuckPair& stuck) { return stuck.m_Obj == body; });
    return pair == m_StuckObjects.end() ? nullptr : &*pair;
}

// The pair is taken by value because callers pass an element of the list, which the erase below
// would destroy before its parent is read.
void StickToPlatform::UnStickObj(StuckPair pair) {
    std::erase_if(m_StuckObjects, [&pair](const StuckPair& stuck) { return stuck.m_Obj.Get() == pair.m_Obj.Get(); });
    // For a body that no longer exists, dropping the entry is enough.
    if (pair.m_Obj) pair.m_Obj->Owner().SetParent(pair.m_Parent);
}

void StickToPlatform::OnEnable() {
    Listen<"PlayerDied">(this, &StickToPlatform::UnStickAll);
}

void StickToPlatform::OnOverlapBegin(Collider& other) {
    Body* body = other.AttachedBody();
    // A further collider of a body already carried changes nothing.
    if (!body || !m_StickyLayers.Has(other.GetLayer()) || GetPair(body)) return;
    // Must come before the parent is read. Otherwise the other platform would be recorded as the
    // original parent, and the body would be handed back to it on release.
    TakeOver(*body);
    m_StuckObjects.push_back({body, body->Owner().Parent()});
    body->Owner().SetParent(&Owner());
}

void StickToPlatform::OnOverlapEnd(Collider& other) {
    if (!m_StickyLayers.Has(other.GetLayer())) return;
    if (const StuckPair* pair = GetPair(other.AttachedBody())) UnStickObj(*pair);
}

void StickToPlatform::TakeOver(const Body& body) {
    const Object* parent = body.Owner().Parent();
    StickToPlatform* carrier = parent ? parent->Get<StickToPlatform>() : nullptr;
    if (const StuckPair* pair = carrier ? carrier->GetPair(&body) : nullptr) carrier->UnStickObj(*pair);
}

}  // namespace skarvel
