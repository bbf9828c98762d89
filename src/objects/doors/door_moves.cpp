/*
 * Moves a door between its two places, at once or as a slide with sound, rumble and shake.
 * OpenDoor and CloseDoor wait out the delay, start the slide and call FinishMove without waiting
 * for its end, so m_Opened tells where the door is heading. A toggle buffered during the delay is
 * replayed there and starts the opposite move.
 */
#include "core/bus/messenger.h"
#include "core/sound/local_sound.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "engine/tween/tweens.h"
#include "objects/doors/door.h"
#include "player/camera/shake.h"

namespace skarvel {
namespace {

const AnimatorState OPEN_ANIM{"Base Layer.Open"};
const AnimatorState CLOSED_ANIM{"Base Layer.Closed"};
const AnimatorParameter KEY_COUNT_PARAM{"KeyCount"};

constexpr float OPENING_RUMBLE = 0.3f;
constexpr float CLOSING_RUMBLE = 0.1f;
constexpr float RUMBLE_SECONDS = 0.5f;
constexpr float SHAKE_UNITS = 5;
constexpr int SHAKES_PER_SECOND = 50;

}  // namespace

void Door::OpenCloseDoorInstant(bool open) {
    ShowState(open);
    SetColliders(!open, false);
    // A door that starts shut opens to m_MoveAmount; one that starts open shuts to it.
    m_DoorBody->SetLocalPosition(BodyPlace(open));
    m_Opened = open;
}

Routine Door::OpenDoor() {
    co_await AwaitDelay();
    // Checked after the wait, as another move may have opened the door meanwhile.
    if (m_Opened) co_return;
    Slide(true, OPENING_RUMBLE);
    SetColliders(false, false);
    FinishMove(true);
}

Routine Door::CloseDoor() {
    co_await AwaitDelay();
    if (!m_Opened) co_return;
    // The squash collider works from the start of the slide until it completes, while the door
    // itself goes on blocking afterwards.
    Slide(false, CLOSING_RUMBLE).OnComplete([this] { SetColliders(true, false); });
    SetColliders(true, true);
    FinishMove(false);
}

Routine Door::AwaitDelay() {
    m_CoroutineDelaying = true;
    co_await Seconds(m_MoveDelay);
    m_CoroutineDelaying = false;
}

Tween Door::Slide(bool open, float rumbleAmplitude) {
    ShowState(open);
    Messenger<float, float, float>::Broadcast("VibrateParams", Position().x, rumbleAmplitude, RUMBLE_SECONDS);
    if (LocalSound* sound = Found(Get<LocalSound>(), *this, "a LocalSound")) sound->PlaySound(m_Sound);
    if (m_DoorOpenAnim) StepAnimation(open);
    Shake* shake = m_Shake ? Shake::Main(*this) : nullptr;
    if (shake) shake->ShakePosition(m_MoveDuration, SHAKE_UNITS, SHAKES_PER_SECOND, true, true);

    // A door that turns back half way must not finish its earlier move as well.
    Tweens::Kill(Owner());
    // The owner as target is what lets the Kill above, and the one in Reset, find this slide.
    return Animate(*m_DoorBody).MoveLocal(BodyPlace(open), m_MoveDuration).Target(Owner());
}

void Door::FinishMove(bool open) {
    m_Opened = open;
    // Emptied before the replay, so it runs once: a buffered 1 on a door now open leads to
    // OpenCloseDoor(false), which waits out its own delay.
    if (std::exchange(m_ToggleBuffer, 0) > 0) ToggleFunction();
}

void Door::StepAnimation(int step) const {
    SpriteAnimator()->SetInteger(KEY_COUNT_PARAM, step);
}

void Door::ShowState(bool open) const {
    if (Animator* animator = SpriteAnimator()) animator->Play(open ? OPEN_ANIM : CLOSED_ANIM);
}

void Door::SetColliders(bool blocking, bool squashing) const {
    m_Collider->SetEnabled(blocking);
    if (m_SquashCollider) m_SquashCollider->SetEnabled(squashing);
}

Ref<Animator> Door::SpriteAnimator() const {
    return m_DoorSprite->Get<Animator>();
}

}  // namespace skarvel
