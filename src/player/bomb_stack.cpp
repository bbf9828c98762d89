/*
 * Keeps bombs resting, falling and stacked, through a chain of paired m_AboveBomb and m_BelowBomb
 * links. SetupBomb makes the links, and each OnStep moves the bomb, uses up the velocities left
 * for it and passes its own on to the bomb above. The remaining methods cut links, reset a stack
 * and fit the body to its place in it.
 */
#include "core/physics_layers.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/level.h"
#include "player/bomb.h"

namespace skarvel {
namespace {

constexpr Vec2 m_bodyDefaultSize{16, 14.8f};
// Half the height, which puts the box's lower edge at the bomb's origin.
constexpr Vec2 m_bodyDefaultOffset{0, 7.4f};
constexpr Vec2 BODY_TRIM{0, 1};

const std::array SUPPORT_LAYERS{layers::INTERACTABLE_SCENERY, layers::CLOUD_PLATFORM, layers::KICKABLE};
constexpr Vec2 FLOOR_PROBE_SIZE{18, 1};
constexpr float FLOOR_PROBE_REACH = 6;
/// With these gaps under them, stacked bombs are exactly a cell apart.
constexpr float GAP_OVER_FLOOR = 1;
// A bomb on a floor at height 0 rests at 1 and its body ends at 15.8; the next one rests at 17,
// which is 16 higher.
constexpr float GAP_OVER_KICKABLE = 1.2f;

constexpr float LINK_PROBE_REACH = 20;
constexpr float MAX_LINK_LENGTH = 19;
constexpr float MAX_LINK_LENGTH_WITH_BELTS = 25;
constexpr int MAX_STACK_WALK = 102;

constexpr Vec2 WALL_PROBE_SIZE{1, 8};
constexpr float WALL_PROBE_OFFSET = 9;
constexpr float WALL_PROBE_REACH = 3;

float MaxLinkLength() {
    const Ref<Level> room = LevelStart::Instance()->CurrentRoom();
    return room && room->m_HasConveyorBelt ? MAX_LINK_LENGTH_WITH_BELTS : MAX_LINK_LENGTH;
}

}  // namespace

void Bomb::SetupBomb() {
    // The ray starts at this bomb's own origin, so it may hit this bomb.
    if (const Hit hit = Physics::CastRay(Position(), Vec2::DOWN, LINK_PROBE_REACH, {layers::KICKABLE})) {
        if (const Ref<Bomb> below = hit.collider->Get<Bomb>(); below && below != this) {
            // Frees the former upper neighbour first, or it would keep a link that is no longer
            // returned.
            below->UnlinkAbove();
            below->m_AboveBomb = this;
            m_BelowBomb = below;
        }
    }
    m_TopSensor->SetEnabled(false);
    m_Kicked = false;
}

void Bomb::OnStep() {
    if (!m_Kicked) FallOrRest();
    // Both hold for one step only and must be written anew for the next.
    m_BeltPush = m_StackVelocity = {};
    if (!m_AboveBomb || m_AboveBomb->m_Kicked) return;
    if (Distance(Position(), m_AboveBomb->Position()) <= MaxLinkLength())
        m_AboveBomb->m_StackVelocity = m_RigidBody->Velocity();
    else
        UnlinkAbove();
}

void Bomb::FallOrRest() {
    // A bomb about to explode neither falls nor settles; only a belt still moves it.
    if (m_Triggered || m_TimeLeft <= m_StartExplode) return m_RigidBody->SetVelocity(m_BeltPush);
    const Hit floor = Physics::CastBox(Position(), FLOOR_PROBE_SIZE, Vec2::DOWN, FLOOR_PROBE_REACH, SUPPORT_LAYERS);
    if (!floor) return m_RigidBody->SetVelocity(m_BeltPush + Vec2::DOWN * m_FallSpeed);

    const bool onKickable = floor.collider->GetLayer() == layers::KICKABLE;
    const Vec2 rest{Position().x, floor.point.y + (onKickable ? GAP_OVER_KICKABLE : GAP_OVER_FLOOR)};
    if (rest != Position()) SetPosition(rest);
    // A linked bomb moves with the one below it and leaves out its own belt push, so the two are
    // not added up.
    m_RigidBody->SetVelocity(onKickable && m_BelowBomb ? m_StackVelocity : m_BeltPush);
}

void Bomb::AdjustVelocity(Vec2 change) {
    if (m_Kicked) return;
    // Starts beside the body: with no sideways explosion offset, the probe covers 8.5 to 9.5 units
    // from the centre, and the default body ends at 8.
    const Vec2 side = BlastOrigin() + Vec2::RIGHT * (Sign(change.x) * WALL_PROBE_OFFSET);
    if (!Physics::CastBox(side, WALL_PROBE_SIZE, change, WALL_PROBE_REACH, SUPPORT_LAYERS)) m_BeltPush += change;
}

void Bomb::UnlinkAbove() {
    if (const Ref<Bomb> above = std::exchange(m_AboveBomb, nullptr)) above->m_BelowBomb = nullptr;
}

void Bomb::UnlinkBelow() {
    if (const Ref<Bomb> below = std::exchange(m_BelowBomb, nullptr)) below->m_AboveBomb = nullptr;
}

// Clears the pending triggers from this bomb upwards. The limit ends the walk if the links ever
// form a ring.
void Bomb::RefreshStack() {
    Bomb* bomb = this;
    for (int visited = 0; bomb && visited < MAX_STACK_WALK; ++visited, bomb = bomb->m_AboveBomb) {
        bomb->m_Triggered = false;
        bomb->m_ReactionTime = m_BombReactionDelay;
    }
    if (bomb) Log::Warning("{} RefreshStack infinite loop", Owner().Name());
}

void Bomb::SizeDefault() {
    m_body->SetSize(m_bodyDefaultSize);
    m_body->SetOffset(m_bodyDefaultOffset);
    m_TopSensor->SetEnabled(false);
}

// Trimming the default body at the top gives height 13.8 and offset 6.9, so it spans 0 to 13.8; at
// the bottom it spans 1 to 14.8. Moving the centre by half a unit keeps the opposite edge in
// place.
void Bomb::TrimBody(const BoxCollider& from, Vec2 side) {
    m_body->SetOffset(from.Offset() - side * BODY_TRIM / 2);
    m_body->SetSize(from.Size() - BODY_TRIM);
    if (side == Vec2::UP) m_TopSensor->SetEnabled(true);
}

// The bomb at the front of a vertical roll draws in its leading side.
void Bomb::ResizeForDir(Vec2 direction) {
    // Starts from the full size, so that repeated turns do not shrink the body further.
    SizeDefault();
    if (direction.y > 0 && !m_AboveBomb) TrimBody(*m_body, Vec2::UP);
    if (direction.y < 0 && !m_BelowBomb) TrimBody(*m_body, Vec2::DOWN);
}

void Bomb::SetNewTopBomb() {
    if (m_BelowBomb) m_BelowBomb->TrimBody(*m_body, Vec2::UP);
}

}  // namespace skarvel
