/*
 * Opens a key door when the player touches it with enough keys. OpenLocks spends the keys, records
 * the door in the inventory, plays the unlocking and hands over to OpenDoor; CheckIfOpened reads
 * that record back.
 */
#include "core/bus/messenger.h"
#include "core/physics_layers.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/spawn_once.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/physics/physics.h"
#include "engine/scene/missing.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/tile_data.h"
#include "objects/doors/door.h"
#include "objects/inventory/inventory.h"
#include "player/camera/move_to_cam_pos.h"

namespace skarvel {
namespace {

const AnimatorState TOO_FEW_ANIM{"Base Layer.TooFew"};
const AnimatorParameter SWITCH_PARAM{"Switch"};

Inventory& Items() {
    return *LevelStart::Instance()->m_Inventory;
}

}  // namespace

bool Door::CheckIfOpened() const {
    // Name and tile data identify the record, so SaveDoorOpened has to pass the same pair.
    return Items().CheckIfCollected(Owner().Name(), *m_TileData);
}

void Door::SaveDoorOpened() const {
    Items().StoreSingleItemSession(*m_TileData, Owner().Name());
}

void Door::OnContactBegin(const Contact& contact) {
    if (m_KeyCount > 0 && !m_Opened && !m_Unlocking && contact.other.GetLayer() == layers::PLAYER) Start(OpenLocks());
}

Routine Door::OpenLocks() {
    if (Items().GetItemCount(m_RequiredKey) < m_KeyCount) {
        // Nothing is spent and m_Unlocking stays false, so a hero with 2 keys of 3 can come back
        // and touch the door again.
        SpriteAnimator()->Play(TOO_FEW_ANIM);
        co_return;
    }
    // Keeps further contacts from spending keys again during the waits; Reset clears it.
    m_Unlocking = true;
    Items().TryUseItem(m_RequiredKey, m_KeyCount);
    // Saved before the first wait, so a Reset in the middle of the unlocking finds the record and
    // opens the key door at once.
    SaveDoorOpened();
    Messenger<>::Broadcast("SlideUIIn");
    Messenger<>::Broadcast("UpdateItemCountUI");
    if (Animator* animator = SpriteAnimator()) animator->SetTrigger(SWITCH_PARAM);

    // A delay of 0.2 puts the sound and trail at 0.1 seconds and the call of OpenDoor at 0.2,
    // which then adds m_MoveDelay.
    co_await Seconds(m_KeyUnlockDelay / 2);
    RequestSound(sounds::KEY_UNLOCK);
    if (m_TrailSpawner) SendKeyTrail();

    co_await Seconds(m_KeyUnlockDelay / 2);
    co_await OpenDoor();
}

void Door::SendKeyTrail() const {
    MoveToCamPos* trail = Found(m_TrailSpawner->Spawn().Get<MoveToCamPos>(), *this, "a key trail that flies");
    if (!trail) return;
    trail->m_WorldPos = Position() + m_TrailTargetOffset;
    trail->Play();
}

}  // namespace skarvel
