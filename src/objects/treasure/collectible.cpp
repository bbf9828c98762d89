/*
 * Handles a pick-up from touch to inventory. A touch by the player goes to TriggerEvent, which
 * sets m_Collected and then runs either the event bound in data or the default storing and
 * despawning. At the first frame and on Reset the state is read back from the inventory, which
 * looks it up by m_Type and tile data.
 */
#include "objects/treasure/collectible.h"

#include "core/bus/messenger.h"
#include "core/physics_layers.h"
#include "core/pool/simple_pool.h"
#include "core/sound/sound_manager.h"
#include "core/spawning/spawn_once.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/level.h"
#include "levels/rooms/reset.h"
#include "levels/rooms/tile_data.h"
#include "objects/inventory/inventory.h"

namespace skarvel {

void Collectible::Describe(Schema<Collectible>& schema) {
    schema.Needs<TileData>()
        .Field("m_Type", &Collectible::m_Type)
        .Field("m_TempStored", &Collectible::m_TempStored)
        .Field("m_Banked", &Collectible::m_Banked)
        .Field("m_GetAnim", &Collectible::m_GetAnim)
        .Field("m_CollectionSoundTag", &Collectible::m_CollectionSoundTag)
        .Field("m_DeactiveEvent", &Collectible::m_DeactiveEvent)
        .Field("m_ActiveEvent", &Collectible::m_ActiveEvent)
        .Field("m_CollectionEvent", &Collectible::m_CollectionEvent)
        .Method("TriggerEvent", &Collectible::TriggerEvent)
        .Method("Reset", &Collectible::Reset)
        .Method("DefaultCollectionEvent", &Collectible::DefaultCollectionEvent)
        .Method("DefaultBankEvent", &Collectible::DefaultBankEvent)
        .Method("ClearFromSession", &Collectible::ClearFromSession)
        .Method("PlayGetAnim", &Collectible::PlayGetAnim)
        .Method("Despawn", &Collectible::Despawn)
        .Method("Activate", &Collectible::Activate)
        .Method("Deactivate", &Collectible::Deactivate);
}

void Collectible::OnCreate() {
    m_LocalTileData = &Part<TileData>();
}

void Collectible::OnFirstFrame() {
    m_Collected = CheckIfCollected();
    if (m_Collected) {
        Deactivate();
    } else if (m_Type == LevelStart::GREENGEM) {
        // Only green gems still to be taken are counted for the group; other types are not.
        LevelStart::Instance()->AddGemToGroupCount(m_LocalTileData->m_LevelRef->m_Group);
    }
}

void Collectible::OnOverlapBegin(Collider& other) {
    if (m_Collected || other.GetLayer() != layers::PLAYER) return;
    TriggerEvent();
    // The sound belongs to the touch: a direct call of TriggerEvent plays none from here.
    if (!m_CollectionSoundTag.IsEmpty()) SoundManager::Instance()->PlayRandomSound(m_CollectionSoundTag);
}

bool Collectible::CheckIfCollected() const {
    return LevelStart::Instance()->m_Inventory->CheckIfCollected(m_Type, *m_LocalTileData);
}

void Collectible::TriggerEvent() {
    // The flag is set before any event runs, so a second call, even one made from within the
    // event, does nothing.
    if (std::exchange(m_Collected, true)) return;
    // A bound event replaces both default steps, so it has to include Despawn itself if the object
    // is to go.
    if (m_CollectionEvent.IsBound()) return m_CollectionEvent.Invoke();
    DefaultCollectionEvent();
    Despawn();
}

void Collectible::Reset() {
    const bool isTaken = CheckIfCollected();
    (isTaken ? m_DeactiveEvent : m_ActiveEvent).Invoke();
    // One that is taken stays collected too, or a blast could take a hidden gem a second time.
    if (!m_Banked) m_Collected = isTaken;
}

void Collectible::DefaultCollectionEvent() {
    LevelStart& flow = *LevelStart::Instance();
    // Nothing is stored for a dead hero, although TriggerEvent has set the flag by now. A later
    // Reset clears it again, unless the item is banked, as the inventory does not list it.
    if (flow.m_IsPlayerDead) return;
    Messenger<>::Broadcast("UpdateItemCountUI");
    Messenger<>::Broadcast("SlideUIIn");
    flow.m_Inventory->StoreSingleItemTemp(*m_LocalTileData, m_Type);
}

void Collectible::DefaultBankEvent() {
    if (!m_TempStored) Messenger<std::string>::Broadcast("StoreSession", m_Type);
    // The member function Reset hides the type of that name, hence the word class. The component
    // is optional; where present, it is told not to reset any more.
    if (const auto reset = Get<class Reset>()) reset->SetCanReset(false);
}

void Collectible::ClearFromSession() {
    Messenger<std::string>::Broadcast("ClearItem", m_Type);
}

void Collectible::PlayGetAnim() {
    // The animation is optional, so data may bind this without setting one.
    if (m_GetAnim) m_GetAnim->BasicSpawn();
}

void Collectible::Despawn() {
    SimplePool::Despawn(Owner());
}

}  // namespace skarvel
