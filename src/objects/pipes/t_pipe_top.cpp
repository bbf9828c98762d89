/*
 * Takes the hero in at the upper mouth, or lets out one that comes up. m_Triggered links the two:
 * once it is set, an overlap alone no longer takes the hero in, and OnStep waits for the hero
 * either to leave or to press down.
 */
#include "objects/pipes/t_pipe_top.h"

#include "core/bus/messenger.h"
#include "core/physics_layers.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "player/camera/follow_cam.h"
#include "player/player.h"

namespace skarvel {
namespace {

constexpr float CLEARANCE_UNITS = 40;
constexpr float LET_OUT_SECONDS = 0.2f;

}  // namespace

void TPipeTop::Describe(Schema<TPipeTop>& schema) {
    DescribeShared(schema);
    schema.Field("m_ResetDistance", &TPipeTop::m_ResetDistance)
        .Field("m_TriggerCollider", &TPipeTop::m_TriggerCollider)
        .Field("m_CastPoint", &TPipeTop::m_CastPoint)
        .Field("m_LightSprite", &TPipeTop::m_LightSprite);
}

void TPipeTop::EnterPipe(const Body& rigidbody) {
    // Set before the ray is cast, so that after a blocked try OnStep can try again when the hero
    // presses down.
    m_Triggered = true;
    const Vec2 start = Position() + m_CastPoint;
    // A cloud platform between the cast point and the snap point keeps the mouth shut.
    if (Physics::CastRay(start, SnapPoint() - start, CLEARANCE_UNITS, {layers::CLOUD_PLATFORM})) return;
    // The light waits for the pull to end, while "AutoDown" goes out at once.
    TakeIn(rigidbody.Owner()).OnComplete([this] { TurnOnLight(); });
    Messenger<>::Broadcast("AutoDown");
}

void TPipeTop::OnOverlapBegin(Collider& other) {
    m_TouchingTrigger = true;
    if (other.GetLayer() != layers::HEAD) return;
    if (Hero().m_GoingUp) {
        LetOut();
    } else if (!m_Triggered) {
        EnterPipe(*other.AttachedBody());
    }
}

void TPipeTop::OnStep() {
    if (!m_Triggered) return;
    const Player* hero = LevelStart::Instance()->Hero();
    // Only distance, or the lack of a hero, makes the mouth ready for the next overlap.
    if (!hero || Distance(hero->Position(), SnapPoint()) > m_ResetDistance) {
        m_Triggered = false;
    } else if (IsAskingToEnter(*hero)) {
        EnterPipe(*hero->m_RigidBody);
    }
}

void TPipeTop::LetOut() {
    RequestSound(sounds::PIPE_OUT);
    After(LET_OUT_SECONDS, [] { Messenger<>::Broadcast("ResetInput"); }).Scaled();
    // Keeps the hero, still near the mouth, from being taken straight back in.
    m_Triggered = true;
    TurnOffLight();
}

bool TPipeTop::IsAskingToEnter(const Player& hero) const {
    // m_Triggered stays set during a ride, so OnStep goes on asking; a hero that is already
    // travelling must not enter again.
    const bool isTravelling = hero.m_GoingDown || hero.m_GoingUp || hero.m_PipeDown || hero.m_PipeUp;
    return m_TouchingTrigger && !hero.m_IsDead && !isTravelling && !LevelStart::Instance()->CameraRig()->Panning() &&
           hero.m_InputController->InputState() == PlayerInput::INPUTMOVEMENT::DOWN;
}

}  // namespace skarvel
