/*
 * Sends a kicked barrel rolling and bursts it at the first touch of something on one of the
 * BREAK_LAYERS. Overlaps and solid contacts both end in OnOverlapBegin, where m_Exploded lets a
 * single hit through until Reset clears it.
 */
#include "player/kick_barrel.h"

#include "core/physics_layers.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/debris_arc.h"
#include "enemies/walkers/charge.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "player/camera/shake.h"

namespace skarvel {
namespace {

const AnimatorState ROLL_ANIM{"Base Layer.Roll"};
const AnimatorState IDLE_ANIM{"Base Layer.Idle"};
const std::array BREAK_LAYERS{layers::INTERACTABLE_SCENERY, layers::ENEMY, layers::KICKABLE, layers::SPIKES};

constexpr float SHAKE_SECONDS = 0.2f;
constexpr float SHAKE_STRENGTH = 10;
constexpr int SHAKE_VIBRATO = 100;

}  // namespace

void KickBarrel::Describe(Schema<KickBarrel>& schema) {
    schema.Field("m_KickVelocity", &KickBarrel::m_KickVelocity)
        .Field("m_MainAnim", &KickBarrel::m_MainAnim)
        .Field("m_Colliders", &KickBarrel::m_Colliders)
        .Field("m_Renderer", &KickBarrel::m_Renderer)
        .Field("m_Debris", &KickBarrel::m_Debris)
        .Method("Reset", &KickBarrel::Reset)
        .MethodWith("DeflectResponse", &KickBarrel::Kick);
}

void KickBarrel::Kick(Vec2 direction) {
    m_Kicked = true;
    // The direction's length scales the speed: (-1, 0) at a kick velocity of 200 gives (-200, 0),
    // with the sprite flipped.
    m_RigidBody->SetVelocity(direction * m_KickVelocity);
    m_Renderer->flipX = direction.x < 0;
    m_MainAnim->Play(ROLL_ANIM);
}

void KickBarrel::OnOverlapBegin(Collider& other) {
    if (!IsRunning() || m_Exploded || !LayerMask(BREAK_LAYERS).Has(other.GetLayer())) return;
    // A barrel that was not kicked also bursts here, but leaves a guard alone.
    if (m_Kicked) Charge::BreakGuardOf(other.Owner());
    // Set before the message goes out, so that an overlap raised while it is handled stops at the
    // check above.
    m_Exploded = true;
    other.Owner().SendUp("ExplodeResponse", Vec2::ZERO);
    Break();
}

// It stays where it is, unseen, so that a room's reset can bring it back.
void KickBarrel::Break() {
    m_RigidBody->SetVelocity({});
    for (BoxCollider* collider : m_Colliders) collider->SetEnabled(false);
    m_MainAnim->Play(IDLE_ANIM);
    m_Renderer->SetEnabled(false);
    RequestSound(sounds::BARREL_BREAK);
    // Without a shake on the main camera this is null, and the barrel breaks without one.
    if (Shake* shake = Shake::Main(*this))
        shake->ShakePosition(SHAKE_SECONDS, SHAKE_STRENGTH, SHAKE_VIBRATO, true, true);
    m_Debris->Explode();
}

}  // namespace skarvel
