/*
 * Rolls a kicked bomb and the neighbours that go with it. Kick starts a roll or turns one, and
 * both spread through the stack links by calling Kick on the neighbours. OnFrame then calls
 * TickRollSound for the noise and HasRolledAway to learn when to despawn the bomb.
 */
#include "core/assets/misc_assets.h"
#include "core/sound/local_sound.h"
#include "engine/base/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "levels/flow/level_start.h"
#include "objects/animation/anim_updater.h"
#include "player/bomb.h"
#include "player/camera/camera_ratio.h"
#include "player/camera/follow_cam.h"
#include "player/player.h"

namespace skarvel {
namespace {

const AnimName BOMB_ROLL_ANIM{"BombRoll"};

constexpr float ROLL_SOUND_FREQ = 1.0f / 3;  ///< Seconds between two sounds.
/// A kick takes along the bombs that stand less than this far under the hero's feet.
constexpr float KICK_DEPTH = 16;

}  // namespace

// A kick in the direction already taken does nothing, which also ends the calls that neighbours
// make to each other.
void Bomb::Kick(Vec2 direction) {
    if (!m_Kicked)
        StartRoll(direction);
    else if (direction != m_KickDir)
        TurnRoll(direction);
}

void Bomb::StartRoll(Vec2 direction) {
    // Uses up the appear animation now; a later first frame would otherwise play it over the roll.
    Appear();
    m_Kicked = true;
    m_RollSoundTimer = ROLL_SOUND_FREQ;
    SetRollDirection(direction);
    m_SmokeParticles->Play();
    m_MainAnim->Play(BOMB_ROLL_ANIM);
    ShowFuseSparks(true);

    if (m_BelowBomb && !m_BelowBomb->m_Kicked) {
        // With the hero at height 100, a lower bomb at 90 rolls along, while one at 80 is 20 below
        // and stays behind, unlinked.
        if (m_BelowBomb->Position().y - Player::LastPosition().y > -KICK_DEPTH)
            m_BelowBomb->Kick(direction);
        else
            UnlinkBelow();
    }
    if (m_AboveBomb && !m_AboveBomb->m_Kicked) m_AboveBomb->Kick(direction);
}

// A bomb that turns takes along the neighbour that is now in its way, and lets go of one that rolls elsewhere.
void Bomb::TurnRoll(Vec2 direction) {
    // Read before SetRollDirection overwrites m_KickDir. A turn from right to up gives 1, so the
    // bomb above turns too and a lower one still rolling right is let go. A turn from up to right
    // gives -1 and swaps the two roles. Reversing a sideways roll gives 0 and leaves the
    // neighbours alone.
    const float lead = direction.y != 0 ? direction.y : -m_KickDir.y;
    ResizeForDir(direction);
    SetRollDirection(direction);
    if (lead > 0) {
        if (m_BelowBomb && m_BelowBomb->m_KickDir != direction) UnlinkBelow();
        if (m_AboveBomb) m_AboveBomb->Kick(direction);
    } else if (lead < 0) {
        if (m_AboveBomb && m_AboveBomb->m_KickDir != direction) UnlinkAbove();
        if (m_BelowBomb) m_BelowBomb->Kick(direction);
    }
}

void Bomb::SetRollDirection(Vec2 direction) {
    m_KickDir = direction;
    m_RigidBody->SetVelocity(direction * m_KickVelocity);
    m_MainAnim->spriteRenderer->flipX = direction.x < 0;
}

void Bomb::TickRollSound() {
    m_RollSoundTimer -= Clock::Delta();
    if (m_RollSoundTimer > 0) return;
    // Adds to the timer instead of setting it, so that a late frame does not delay the sounds
    // after it.
    m_RollSoundTimer += ROLL_SOUND_FREQ;
    m_LocalSound->PlayCurrentSound();
}

// True outside the room's bounds or more than a whole view width from the camera; without a camera
// only the room counts.
bool Bomb::HasRolledAway() const {
    const Camera* camera = Found(Camera::Main(), *this, "a main camera");
    return !LevelStart::Instance()->CameraRig()->IsOnLevel(Position()) ||
           (camera && Distance(Position(), camera->Position()) > CameraRatio::CAM_SIZE().x);
}

}  // namespace skarvel
