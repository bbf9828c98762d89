/*
 * Takes the orders that toggle a door or bring it back to its first state. A toggle either starts
 * a move or, during the delay before one, is buffered for FinishMove to replay. Reset returns to
 * the state and body place read in OnCreate, except that a key door recorded as opened in the
 * inventory is put straight into its open state.
 */
#include "objects/doors/door.h"

#include "core/spawning/spawn_once.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/tile_data.h"
#include "player/camera/follow_cam.h"

namespace skarvel {
namespace {

constexpr float PAN_SECONDS = 0.2f;

}  // namespace

void Door::Describe(Schema<Door>& schema) {
    schema.Needs<TileData>()
        .Field("m_Opened", &Door::m_Opened)
        .Field("m_OpenWithKey", &Door::m_OpenWithKey)
        .Field("m_RequiredKey", &Door::m_RequiredKey)
        .Field("m_KeyCount", &Door::m_KeyCount)
        .Field("m_KeyUnlockDelay", &Door::m_KeyUnlockDelay)
        .Field("m_DoorOpenAnim", &Door::m_DoorOpenAnim)
        .Field("m_DoorBody", &Door::m_DoorBody)
        .Field("m_DoorSprite", &Door::m_DoorSprite)
        .Field("m_Collider", &Door::m_Collider)
        .Field("m_SquashCollider", &Door::m_SquashCollider)
        .Field("m_MoveAmount", &Door::m_MoveAmount)
        .Field("m_MoveDuration", &Door::m_MoveDuration)
        .Field("m_MoveDelay", &Door::m_MoveDelay)
        .Field("m_Shake", &Door::m_Shake)
        .Field("m_CameraPan", &Door::m_CameraPan)
        .Field("m_TrailTargetOffset", &Door::m_TrailTargetOffset)
        .Field("m_TrailSpawner", &Door::m_TrailSpawner)
        .Field("m_Sound", &Door::m_Sound)
        .Method("ToggleFunction", &Door::ToggleFunction)
        .Method("PanCam", &Door::PanCam)
        .MethodWith("OpenCloseDoor", &Door::OpenCloseDoor)
        .MethodWith("OpenCloseDoorInstant", &Door::OpenCloseDoorInstant)
        .Method("Reset", &Door::Reset)
        .Method("DiedWhileInRoom", &Door::DiedWhileInRoom);
}

void Door::ToggleFunction() {
    if (m_OpenWithKey) return;
    if (m_CoroutineDelaying) {
        // Flips between 0 and 1: three toggles during one delay give 1, 0, 1, so one is replayed.
        m_ToggleBuffer = 1 - m_ToggleBuffer;
    } else {
        // m_Opened changes as a slide begins, so a toggle half way through turns the door back.
        OpenCloseDoor(!m_Opened);
    }
}

// The camera stays for the whole move: a delay of 0.5 and a slide of 1 make 1.5 seconds.
void Door::PanCam() {
    if (m_CameraPan)
        LevelStart::Instance()->CameraRig()->SetCam(Position(), PAN_SECONDS, true, m_MoveDuration + m_MoveDelay, 0);
}

void Door::Reset() {
    // The slide and the routines have to end before the body is put back, or they would move it
    // again.
    Tweens::Kill(Owner());
    StopAllRoutines();
    m_DoorBody->SetLocalPosition(m_StartPlace);
    // A stopped AwaitDelay does not reach the line that clears its flag, and later toggles would
    // go on being buffered.
    m_Unlocking = m_CoroutineDelaying = false;
    m_ToggleBuffer = 0;
    m_Opened = m_OriginalOpenState;
    SetColliders(!m_Opened, false);
    if (!m_Opened) OpenCloseDoorInstant(m_OpenWithKey && CheckIfOpened());
}

void Door::DiedWhileInRoom() {
    if (LevelStart::Instance()->CameraRig()->IsOnLevel(Position())) Reset();
}

void Door::OnCreate() {
    // Read before any move, since BodyPlace pairs this place with the original open state.
    m_StartPlace = m_DoorBody->LocalPosition();
    m_OriginalOpenState = m_Opened;
    m_TileData = &Part<TileData>();
}

void Door::OnEnable() {
    if (!m_OpenWithKey && !m_Unlocking) m_DoorBody->SetLocalPosition(m_StartPlace);
}

void Door::OnFirstFrame() {
    if (m_OpenWithKey && !m_Opened && CheckIfOpened()) OpenCloseDoorInstant(true);
}

}  // namespace skarvel
