#pragma once

#include <string>

#include "core/sound/sound_tag.h"
#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class SpawnOnce;
class SpriteRenderer;
class TileData;

/// A sliding door. Switches toggle it; or, as a key door, it opens for good when the hero brings enough keys.
class Door : public Component {
public:
    static void Describe(Schema<Door>& schema);

    /// Toggles that come while a move waits out its delay are kept, and two of them cancel out.
    void ToggleFunction();
    void PanCam();
    void OpenCloseDoor(bool open) { Start(open ? OpenDoor() : CloseDoor()); }
    void OpenCloseDoorInstant(bool open);
    void Reset();
    void DiedWhileInRoom();
    bool CheckIfOpened() const;
    void SaveDoorOpened() const;

    bool m_Opened = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnContactBegin(const Contact& contact) override;

    // door_moves.cpp
    Routine OpenDoor();
    Routine CloseDoor();
    Routine AwaitDelay();
    Tween Slide(bool open, float rumbleAmplitude);
    void FinishMove(bool open);
    void StepAnimation(int step) const;
    void ShowState(bool open) const;
    void SetColliders(bool blocking, bool squashing) const;
    Vec2 BodyPlace(bool open) const { return open == m_OriginalOpenState ? m_StartPlace : m_MoveAmount; }
    Ref<Animator> SpriteAnimator() const;

    // door_locks.cpp
    Routine OpenLocks();
    void SendKeyTrail() const;

    bool m_OpenWithKey = false;
    std::string m_RequiredKey;
    int m_KeyCount = 0;
    float m_KeyUnlockDelay = 0.2f;  ///< Seconds, like the two times below.
    bool m_DoorOpenAnim = false;    ///< Also sets the animator's "KeyCount": 1 open, 0 closed.
    Ref<Object> m_DoorBody;
    Ref<SpriteRenderer> m_DoorSprite;
    Ref<Collider> m_Collider;
    Ref<Collider> m_SquashCollider;  ///< Enabled only while it closes.
    Vec2 m_MoveAmount;               ///< The body's other local place, beside the one that it starts in.
    float m_MoveDuration = 0;
    float m_MoveDelay = 0;
    bool m_Shake = true;
    bool m_CameraPan = true;
    Vec2 m_TrailTargetOffset;
    Ref<SpawnOnce> m_TrailSpawner;
    SoundTag m_Sound;

    Ref<TileData> m_TileData;
    Vec2 m_StartPlace;
    int m_ToggleBuffer = 0;
    bool m_OriginalOpenState = false;
    bool m_CoroutineDelaying = false;
    bool m_Unlocking = false;
};

/// Marks a gate that lets the hero through in one direction. Its template's triggers do the work.
class OneWayDoor : public Component {};

}  // namespace skarvel
