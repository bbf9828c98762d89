/*
 * Runs a fire through neighbouring blocks as a count of physics steps in each. ExplodeResponse or
 * a neighbour's BurningChainResponse calls Ignite, and OnStep then counts the burn, switches the
 * deadly colliders and plays the spikes. At one point of the count Chain sends the fire to blocks
 * in line, which compare bomb ids and start times to light up, ignore it or fight it. Burn and
 * spikes have counters of their own, so the spikes can outlast a fire that was put out.
 */
#include "enemies/hazards/burning_sauce.h"

#include "core/sound/sound_manager.h"
#include "core/sound/sounds.h"
#include "enemies/surroundings.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/clock.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "levels/rooms/tile_data.h"
#include "player/bomb.h"

namespace skarvel {
namespace {

const AnimatorState BUBBLES{"Base Layer.burningSauceBubbles"};
const AnimatorState SPIKES{"Base Layer.burningSauceSpike"};

constexpr float IGNITION_RANGE = 30;
constexpr float IN_LINE_TOLERANCE = 2;
constexpr int COOLED_COUNT = 55;
constexpr double YOUNG_FIRE_SECONDS = 1;
constexpr float BURST_VOLUME = 0.55f;

}  // namespace

void BurningSauce::Describe(Schema<BurningSauce>& schema) {
    schema.NeedsChild<SpriteRenderer>("sprite")
        .Field("m_SpikeObject", &BurningSauce::m_SpikeObject)
        .Field("m_SpikeAnim", &BurningSauce::m_SpikeAnim)
        .Field("m_Particle", &BurningSauce::m_Particle)
        .Field("m_DeathColliders", &BurningSauce::m_DeathColliders)
        .Field("m_ChainStartPoint", &BurningSauce::m_ChainStartPoint)
        .Field("m_ChainRadius", &BurningSauce::m_ChainRadius)
        .Field("m_InstantChain", &BurningSauce::m_InstantChain)
        .Method("ExplodeResponse", &BurningSauce::ExplodeResponse)
        .MethodWith("BurningChainResponse", &BurningSauce::BurningChainResponse)
        .Method("BreakChain", &BurningSauce::BreakChain)
        .Method("Reset", &BurningSauce::Reset);
}

void BurningSauce::OnEnable() {
    if (m_Particle) m_Particle->Stop();
}

void BurningSauce::ExplodeResponse() {
    const Ref<Bomb> bomb = Bomb::CurrentBombExploding();
    if (bomb && Distance(bomb->Position(), Center()) < IGNITION_RANGE) Ignite(Bomb::CurrentBombId(), Clock::Now());
}

void BurningSauce::BurningChainResponse(BurningSauce* previous) {
    // An equal id means the same run of explosions, so a fire does not turn back on a block it
    // still burns in. A fire already put out has id 0, like an idle block, and cannot light one.
    if (previous->m_BombId == m_BombId || RoomNameOf(previous->Get<TileData>()) != RoomNameOf(Get<TileData>())) return;

    // The younger fire wins while it is under a second old: at 10.5, one from 10.0 overruns one
    // from 9.2, but at 11.0 both go out. Equal times also put both out.
    const auto overruns = [](const BurningSauce& fire, const BurningSauce& other) {
        return other.m_BombSavedTime < fire.m_BombSavedTime && Clock::Now() - fire.m_BombSavedTime < YOUNG_FIRE_SECONDS;
    };
    if (m_BombId == 0) {
        // The old start time goes along, so the age compared later is that of the whole run, not
        // of this block.
        Ignite(previous->m_BombId, previous->m_BombSavedTime);
    } else if (overruns(*this, *previous)) {
        previous->BreakChain();
        m_BombSavedTime = Clock::Now();
    } else if (overruns(*previous, *this)) {
        Ignite(previous->m_BombId, Clock::Now());
    } else {
        previous->BreakChain();
        BreakChain();
    }
}

void BurningSauce::Ignite(int bombId, double startTime) {
    m_ChainCounter = 1;
    m_BombId = bombId;
    m_BombSavedTime = startTime;
    m_AnimCount = 1;
    if (!m_Particle) return;
    m_Particle->Play();
    SoundManager::Instance()->PlaySound(sounds::BLUE_SAUCE_SPIKE, BURST_VOLUME);
}

void BurningSauce::OnStep() {
    if (m_ChainCounter > 0) Burn();
    m_DeathColliders->SetActive(m_ChainCounter > 1 && m_ChainCounter < CHAIN_TIME);
    if (m_AnimCount > 0 && m_SpikeAnim) AnimateSpikes();
}

void BurningSauce::Burn() {
    // Ignite leaves the counter at 1, so an instant block passes the fire on in its first step and
    // a delayed one in its 14th, when the counter turns 15 and the colliders go off. The 54th step
    // reaches 55 and puts the fire out.
    const int stepsBurnt = m_ChainCounter++;
    if (stepsBurnt == (m_InstantChain ? 1 : CHAIN_TIME - 1)) Chain();
    if (m_ChainCounter >= COOLED_COUNT) BreakChain();
}

void BurningSauce::Chain() {
    for (Collider* neighbour : Physics::OverlapCircleAll(Center(), m_ChainRadius)) {
        // Measured from position to position: a block at (16, 1) is in line, one at (16, 16) is
        // not.
        const Vec2 gap = neighbour->Position() - Position();
        const bool isInLine = std::abs(gap.x) < IN_LINE_TOLERANCE || std::abs(gap.y) < IN_LINE_TOLERANCE;
        if (isInLine && neighbour->IsRunning()) neighbour->Owner().SendUp("BurningChainResponse", this);
    }
}

void BurningSauce::AnimateSpikes() {
    if (m_AnimCount++ == 1) {
        // From the start even when they are still out, or a block lit anew would kill with its spikes drawn in.
        ShowSpikes(true);
        m_SpikeAnim->Play(m_SpikeObject.at(0)->Name() == "bubbles" ? BUBBLES : SPIKES, 0);
    } else if (m_SpikeAnim->NormalizedTime() >= 1) {
        m_AnimCount = 0;
        ShowSpikes(false);
    }
}

void BurningSauce::ShowSpikes(bool shown) {
    for (const Ref<Object>& spikes : m_SpikeObject) spikes->SetActive(shown);
}

void BurningSauce::BreakChain() {
    m_ChainCounter = 0;
    m_BombId = 0;
    m_BombSavedTime = 0;
}

void BurningSauce::Reset() {
    BreakChain();
    m_AnimCount = 0;
    ShowSpikes(false);

    const bool isUpsideDown = Part<SpriteRenderer>("sprite").flipX;
    for (const Ref<Object>& spikes : m_SpikeObject)
        if (isUpsideDown && spikes->Name() == "spike_can_flip") spikes->SetLocalScale({1, -1});
}

}  // namespace skarvel
