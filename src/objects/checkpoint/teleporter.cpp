/*
 * Takes the hero from touching a pad to its departure, and gives it back on arrival. An overlap
 * notes the visitor and has it walk by itself; OnStep waits until it is close enough and starts
 * the ceremony, whose sequence ends in GoToNext. RecievedTeleport is the other end, run on the pad
 * where the hero then stands. m_Teleporting is set at both ends and blocks a new trigger until the
 * player's overlap with the pad ends.
 */
#include "objects/checkpoint/teleporter.h"

#include "core/bus/messenger.h"
#include "core/physics_layers.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "levels/flow/level_start.h"
#include "objects/switches/connection_link.h"
#include "player/camera/follow_cam.h"
#include "player/camera/punch_aberation.h"
#include "player/camera/screen_effect.h"
#include "player/camera/shake.h"
#include "player/player.h"

namespace skarvel {
namespace {

const AnimatorParameter OPEN_PARAM{"Open"};

// Measured along x alone: with the point at x 10, a hero between 8 and 12 counts as standing
// there.
constexpr float STAND_REACH = 2;
constexpr float RUMBLE_AMPLITUDE = 0.05f;
constexpr float RUMBLE_SECONDS = 2;
// With the two times below, 0.78 + 2.9 + 1 = 4.68 seconds pass between the start of the ceremony
// and GoToNext.
constexpr float VANISH_SECONDS = 0.78f;
constexpr float WHIRL_SECONDS = 2.9f;
constexpr float DARKEN_SECONDS = 1;
constexpr float ARRIVAL_HOLD_SECONDS = 0.5f;

/// Without leaving the camera in the middle of a shake, or a scene that has only just begun in its dusk.
void EndEveryTween(const Component& asker) {
    if (Shake* shake = Shake::Main(asker)) shake->StopShake();
    Tweens::KillAll();
    ScreenEffect* dusk = Found(ScreenEffect::Main(), asker, "a screen effect on the main camera to darken");
    // Started after KillAll, which would end it too, and from the present alpha so that the
    // picture does not jump: at 0.3 it goes from 0.3 to 1.
    if (dusk) dusk->SlideAttribute("_Alpha", dusk->GetFloatAttribute("_Alpha"), 1, VANISH_SECONDS, true);
}

}  // namespace

void Teleporter::Describe(Schema<Teleporter>& schema) {
    schema.Needs<ConnectionTrigger>()
        .Field("m_TeleportPosition", &Teleporter::m_TeleportPosition)
        .Field("m_RouteType", &Teleporter::m_RouteType)
        .Field("m_Anim", &Teleporter::m_Anim);
}

void Teleporter::OnCreate() {
    m_ConnTrigger = &Part<ConnectionTrigger>();
}

void Teleporter::OnOverlapBegin(Collider& other) {
    if (m_Teleporting || other.GetLayer() != layers::PLAYER) return;
    m_Visitor = Found(other.Owner().GetAtOrAbove<Player>(), *this, "the hero that it touches");
    if (!m_Visitor) return;
    m_Triggered = true;
    // A hero at x 3 and a point at x 5 give AutoRight. Level with the point it is AutoLeft, but
    // the hero is then already within reach.
    Messenger<>::Broadcast(m_Visitor->Position().x < GetTeleportPoint().x ? "AutoRight" : "AutoLeft");
}

void Teleporter::OnOverlapEnd(Collider& other) {
    if (other.GetLayer() == layers::PLAYER) m_Teleporting = false;
}

void Teleporter::OnStep() {
    if (!m_Triggered) return;
    // The ceremony ends every tween, and would leave a reload that is under way half done.
    if (!m_Visitor || !m_Visitor->IsRunning() || m_Visitor->m_IsDead || LevelStart::Instance()->IsReloading()) {
        m_Triggered = false;
    } else if (std::abs(m_Visitor->Position().x - GetTeleportPoint().x) <= STAND_REACH) {
        // Cleared first, so the following steps do not begin the ceremony again.
        m_Triggered = false;
        BeginCeremony(*m_Visitor);
    }
}

void Teleporter::BeginCeremony(Player& hero) {
    hero.m_IsTeleporting = true;
    m_Teleporting = true;
    m_Anim->SetTrigger(OPEN_PARAM);
    Messenger<>::Broadcast("AutoStop");

    if (!LevelStart::Instance()->m_InCheckpoint) {
        LevelStart::ShowLoadingMessage() = true;
        // Has to run before the hero's sequence is made below, or that would be ended with the
        // rest.
        EndEveryTween(*this);
    }
    if (const auto punch = PunchAberation::Main()) punch->Reset();
    Messenger<float, float, float>::Broadcast("VibrateParams", Position().x, RUMBLE_AMPLITUDE, RUMBLE_SECONDS);
    RequestSound(sounds::CHECKPOINT_DOOR2);

    // The journey is the hero's, not the pad's: a reload or the title screen ends it, and the pad may go first.
    hero.NewSequence()
        .Wait(VANISH_SECONDS)
        .Call([] { Messenger<bool>::Broadcast("PlayerVisibility", false); })
        .Wait(WHIRL_SECONDS)
        .Call([] {
            Messenger<>::Announce("ExitLevel");
            Messenger<>::Broadcast("TransitionIN");
        })
        .Wait(DARKEN_SECONDS)
        .Call([pad = Ref(this)] {
            if (pad) pad->GoToNext();
        });
}

void Teleporter::RecievedTeleport() {
    LevelStart& flow = *LevelStart::Instance();
    Player& hero = *flow.Hero();
    RequestSound(sounds::CHECKPOINT_DOOR1);
    flow.CameraRig()->RecalculateTargetBounds(hero.Position());
    flow.CameraRig()->SetCam(hero.Position(), 0, true, ARRIVAL_HOLD_SECONDS, 0);
    // The hero now stands on this pad, and without this the overlap would send it off again.
    m_Teleporting = true;

    hero.SetInput(true);
    Messenger<bool>::Broadcast("PlayerVisibility", true);
    hero.m_IsTeleporting = false;
    Log::Info("FINISHED TELEPORT");
    flow.UpdatePlayerSpawn();
}

}  // namespace skarvel
