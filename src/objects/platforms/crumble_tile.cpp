/*
 * Runs a ledge through a cycle of wobbling, crumbling and forming again, driven by three step
 * counters. A contact on a masked layer starts the wobble, and each stage ends by calling the
 * method that starts the next, until Reset makes the ledge idle and solid. OnStep advances just
 * the first counter that is running, so a stage clears its own counter when it hands over.
 */
#include "objects/platforms/crumble_tile.h"

#include "core/physics_layers.h"
#include "core/sorting_layers.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sounds.h"
#include "engine/physics/one_way_platform.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

constexpr int STEPS_PER_FRAME = 4;
constexpr int WOBBLE_STEPS = 75;
constexpr int REFORM_FRAMES = 4;
constexpr int SOUND_STEP = 5;
constexpr float SOUND_VOLUME = 0.95f;

}  // namespace

void CrumbleTile::Describe(Schema<CrumbleTile>& schema) {
    schema.Needs<BoxCollider>()
        .Needs<OneWayPlatform>()
        .Needs<SpriteRenderer>()
        .Field("m_CollisionMask", &CrumbleTile::m_CollisionMask)
        .Field("m_IdleSprite", &CrumbleTile::m_IdleSprite)
        .Field("m_WobbleSprites", &CrumbleTile::m_WobbleSprites)
        .Field("m_Crumbleprites", &CrumbleTile::m_Crumbleprites)
        .Field("m_ResetDelay", &CrumbleTile::m_ResetDelay)
        .Method("Wobble", &CrumbleTile::Wobble)
        .Method("Crumble", &CrumbleTile::Crumble)
        .Method("StartReset", &CrumbleTile::StartReset)
        .Method("Reset", &CrumbleTile::Reset)
        .MethodWith("SetLayer", &CrumbleTile::SetLayer);
}

void CrumbleTile::Wobble() {
    // Further contacts during the wobble do not start it over.
    if (m_WobbleTimer > 0) return;
    m_Idle = false;
    m_WobbleTimer = 1;
}

void CrumbleTile::Crumble() {
    // Crumble can also be called by name on an idle ledge, and OnStep would do nothing if the idle
    // flag stayed set.
    m_Idle = false;
    m_WobbleTimer = 0;
    // Counters start at 1, because 0 means that the stage is not running.
    m_CrumbleTimer = 1;
    SetSolid(false);
}

void CrumbleTile::StartReset() {
    m_CrumbleTimer = 0;
    m_ResetTimer = 1;
}

void CrumbleTile::Reset() {
    m_WobbleTimer = m_CrumbleTimer = m_ResetTimer = 0;
    m_Idle = true;
    m_SpriteRenderer->sprite = m_IdleSprite;
    // Undoes the move to the background that StepCrumble makes once its pictures run out.
    m_SpriteRenderer->sortingLayer = sorting::INTERACTABLE_ENV;
    SetSolid(true);
}

void CrumbleTile::OnCreate() {
    m_Collider = &Part<BoxCollider>();
    m_PlatformEffector = &Part<OneWayPlatform>();
    m_SpriteRenderer = &Part<SpriteRenderer>();
}

void CrumbleTile::OnContactBegin(const Contact& contact) {
    if (m_CollisionMask.Has(contact.other.GetLayer())) Wobble();
}

void CrumbleTile::OnStep() {
    if (m_Idle) return;
    if (m_WobbleTimer > 0) {
        StepWobble();
    } else if (m_CrumbleTimer > 0) {
        StepCrumble();
    } else if (m_ResetTimer > 0) {
        StepReform();
    }
}

void CrumbleTile::StepWobble() {
    ++m_WobbleTimer;
    // The division comes first, so each picture lasts four steps and the list then repeats: with
    // three pictures, step 14 gives 14 / 4 = 3, and 3 % 3 = 0, the first one. The list must not be
    // empty, as its size is the divisor.
    m_SpriteRenderer->sprite = m_WobbleSprites.at(m_WobbleTimer / STEPS_PER_FRAME % m_WobbleSprites.size());
    if (m_WobbleTimer >= WOBBLE_STEPS) Crumble();
}

void CrumbleTile::StepCrumble() {
    // The counter starts at 1, so the sound plays on the fourth step of crumbling, and the
    // equality keeps it to once.
    if (++m_CrumbleTimer == SOUND_STEP) SoundManager::Instance()->PlaySound(sounds::CRUMBLE_TILE, SOUND_VOLUME);
    const size_t frame = m_CrumbleTimer / STEPS_PER_FRAME;
    if (frame < m_Crumbleprites.size()) {
        m_SpriteRenderer->sprite = m_Crumbleprites[frame];
    } else {
        // Past the last picture the sprite stays as it is but is drawn in the background layer
        // until Reset.
        m_SpriteRenderer->sortingLayer = sorting::BACKGROUND;
    }
    if (m_CrumbleTimer >= m_ResetDelay) StartReset();
}

void CrumbleTile::StepReform() {
    // Uses the counter's value from before the increment: 1 to 3 give 0, 4 to 7 give 1, and 16
    // gives 4, which ends the stage. The pictures shown are therefore 3, 2, 1 and 0.
    const int framesShown = m_ResetTimer++ / STEPS_PER_FRAME;
    if (framesShown >= REFORM_FRAMES) return Reset();
    m_SpriteRenderer->sprite = m_Crumbleprites.at(REFORM_FRAMES - 1 - framesShown);
}

// Collider, layer and effector mask change together, so Crumble and Reset must both go through
// here.
void CrumbleTile::SetSolid(bool solid) {
    m_Collider->SetEnabled(solid);
    SetLayer(solid ? layers::CLOUD_PLATFORM : layers::PASS_THROUGH);
    m_PlatformEffector->SetUseMask(solid);
}

}  // namespace skarvel
