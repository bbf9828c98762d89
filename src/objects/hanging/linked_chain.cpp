/*
 * Builds a chain from random pieces and moves it as a row of points joined by springs. The pieces
 * are made once on creation; each enabling hangs them straight again, lets a garland settle and
 * sets the sleep timer. After that OnStep simulates while the chain is awake, from the top section
 * down, so that a section sees the one above it already moved and the one below it not yet. The
 * object and the velocity of a section share one index in two lists, which must stay equally long.
 */
#include "objects/hanging/linked_chain.h"

#include "core/bus/messenger.h"
#include "core/sound/sound_request.h"
#include "core/utils/utils.h"
#include "engine/physics/body.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "player/bomb.h"

namespace skarvel {
namespace {

constexpr int FEWEST_SECTIONS = 4;
constexpr int STEPS_AWAKE_AT_FIRST = 10;
constexpr int STEPS_TO_SETTLE = 300;
constexpr float WAKING_UNITS = 144;
constexpr float TOUCH_UNITS = 12;
constexpr float BLAST_UNITS = 70;
constexpr float FULL_BLAST_DEPTH_UNITS = 30;
constexpr float BLAST_PUSH_PER_UNIT = 0.25f;
constexpr float SHARE_TOWARDS_FALLING = 0.1f;

// Compares squares, which saves a square root. A point at exactly that distance is not within.
bool AreWithin(Vec2 a, Vec2 b, float units) {
    return DistanceSquared(a, b) < units * units;
}

}  // namespace

void LinkedChain::Describe(Schema<LinkedChain>& schema) {
    schema.Field("m_Roots", &LinkedChain::m_Roots)
        .Field("m_Transitions", &LinkedChain::m_Transitions)
        .Field("m_Secondaries", &LinkedChain::m_Secondaries)
        .Field("m_Tails", &LinkedChain::m_Tails)
        .Field("m_Length", &LinkedChain::m_Length)
        .Field("SECTION_LENGTH", &LinkedChain::SECTION_LENGTH)
        .Field("GAP", &LinkedChain::GAP)
        .Field("SLACK", &LinkedChain::SLACK)
        .Field("GRAVITY", &LinkedChain::GRAVITY)
        .Field("m_RopeDampening", &LinkedChain::m_RopeDampening)
        .Field("m_CharacterDampening", &LinkedChain::m_CharacterDampening)
        .Field("m_PropagationValue", &LinkedChain::m_PropagationValue)
        .Field("m_PropagationOffset", &LinkedChain::m_PropagationOffset)
        .Field("m_CollideNoise", &LinkedChain::m_CollideNoise)
        .Field("checkCollisions", &LinkedChain::checkCollisions)
        .Method("initLinks", &LinkedChain::initLinks);
}

void LinkedChain::createLinks() {
    m_Length = std::max(m_Length, FEWEST_SECTIONS);
    // The pointer doubles as the state of the build: roots go on while the coin allows, then come
    // one transition and secondaries, and the last section is a tail whatever came before. Four
    // sections can be root, root, transition, tail or root, transition, secondary, tail.
    const std::vector<Template>* pieces = &m_Roots;
    for (int section = 0; section < m_Length; ++section) {
        if (section == m_Length - 1) {
            pieces = &m_Tails;
        } else if (pieces != &m_Roots) {
            pieces = &m_Secondaries;
        } else if (section > 0 && !Utils::CoinFlip()) {
            pieces = &m_Transitions;
        }
        sections_go.emplace_back(&Utils::GetRandom(*pieces).Instantiate(Owner().Parent()));
        sections.emplace_back();
    }
    initLinks();
}

void LinkedChain::initLinks() {
    for (size_t section = 0; section < sections.size(); ++section)
        sections_go[section]->SetPosition(Position() + Vec2::DOWN * SECTION_LENGTH * static_cast<float>(section + 1));
}

void LinkedChain::SetupTarget() {
    m_Target = LevelStart::Instance()->m_Player;
}

void LinkedChain::BombExploded(Bomb* bomb) {
    // Only notes the place, for the next step to use. A second bomb before that step replaces the
    // first.
    m_Explosion = bomb->Position();
}

void LinkedChain::OnEnable() {
    Listen<"BombExploded">(this, &LinkedChain::BombExploded);
    initLinks();
    // A garland far from the hero would fall asleep on its way to its second hook, and be seen standing in mid-air.
    m_Target = nullptr;
    // The target must be null during these steps, since that turns the touch test off and the hero
    // cannot disturb the settling.
    for (int step = 0; GAP > 0 && step < STEPS_TO_SETTLE; ++step) Simulate();
    SetupTarget();
    // Starts the timer at 270 - 10 = 260, so the chain moves for ten steps before nearness
    // decides.
    m_NoCollisionTimer = m_GoToSleepDelay - STEPS_AWAKE_AT_FIRST;
}

void LinkedChain::OnStep() {
    if (!m_Target) SetupTarget();
    if (m_Target && IsAwake()) Simulate();
    // Cleared even when the chain slept through the step, or an old blast could wake or push it
    // later.
    m_Explosion.reset();
}

bool LinkedChain::IsAwake() {
    // Nearness is not looked at until the timer has run out. Being near then starts another 270
    // steps, so the chain swings on for a while after the hero has left.
    if (m_NoCollisionTimer < m_GoToSleepDelay) {
        ++m_NoCollisionTimer;
        return true;
    }
    const auto isNear = [this](Vec2 point) { return AreWithin(point, Position(), WAKING_UNITS); };
    if (!isNear(m_Target->Position()) && !(m_Explosion && isNear(*m_Explosion))) return false;
    m_NoCollisionTimer = 0;
    return true;
}

void LinkedChain::Simulate() {
    bool touched = false;
    for (size_t section = 0; section < sections.size(); ++section) {
        // Takes a tenth of the way towards falling speed, which also brakes: with a GRAVITY of
        // 0.25, a velocity of 1 sideways becomes 0.9 sideways and 0.025 down.
        Vec2 velocity = Lerp(sections[section].velocity, Vec2::DOWN * GRAVITY, SHARE_TOWARDS_FALLING);
        if (IsTouched(section)) {
            velocity = PushByHero(section);
            touched = true;
        }
        if (m_Explosion) PushByBlast(section);
        sections[section].velocity = MoveSection(section, velocity);
    }
    collideTimer = touched ? collideTimer + 1 : 0;
    if (touched) m_NoCollisionTimer = 0;
}

bool LinkedChain::IsTouched(size_t section) const {
    // Tests every other section, counted so that the last is always among them: of four sections,
    // those with index 3 and 1.
    const bool isTested = checkCollisions && m_Target && (sections.size() - section) % 2 == 1;
    return isTested && AreWithin(PlaceOf(section), m_Target->Position(), TOUCH_UNITS);
}

Vec2 LinkedChain::PushByHero(size_t section) {
    // collideTimer still holds the touched steps before this one, so the noise is asked for in the
    // first two steps of a touch and then not until the hero has let go.
    if (collideTimer <= 1 && !m_CollideNoise.IsEmpty()) RequestSound(m_CollideNoise);
    const Body* body = Found(m_Target->Get<Body>(), *this, "a body on its target");
    const Vec2 push = body ? body->Velocity() * m_CharacterDampening : Vec2::ZERO;
    float share = 1;
    for (size_t above = section; above-- > 0;) {
        share *= m_PropagationValue;
        // The sections above have already moved in this step, so they show this from the next one.
        // With a value of 0.5 and an offset of 0.1, the nearest gets 0.6 of the push and the one
        // above it 0.35.
        sections[above].velocity = push * (m_PropagationOffset + share);
    }
    return push * m_CharacterDampening;
}

void LinkedChain::PushByBlast(size_t section) {
    const Vec2 away = PlaceOf(section) - *m_Explosion;
    const float depth = BLAST_UNITS - away.Length();
    if (depth <= 0) return;
    // Whichever section is caught, the push goes to the top one, and the links carry it down. At
    // 50 units from the blast the depth is 20 and the push 5; from 40 units inwards it stays at 30
    // * 0.25 = 7.5.
    sections.front().velocity += away.Normalized() * (std::min(depth, FULL_BLAST_DEPTH_UNITS) * BLAST_PUSH_PER_UNIT);
    m_NoCollisionTimer = 0;
}

Vec2 LinkedChain::MoveSection(size_t section, Vec2 velocity) {
    const Vec2 place = PlaceOf(section);
    const Vec2 fromAbove = place + sections[section].velocity - (section == 0 ? Position() : PlaceOf(section - 1));
    velocity += PullBack(fromAbove, SECTION_LENGTH);
    if (GAP == 0) {
        velocity *= m_RopeDampening;
    } else if (section + 1 < sections.size()) {
        velocity += PullBack(place - PlaceOf(section + 1), SECTION_LENGTH);
    } else {
        // The last section of a garland is tied to the second hook with no rest length, so any
        // distance from it pulls.
        velocity += PullBack(place - (Position() + Vec2::RIGHT * GAP), 0);
    }

    sections_go[section]->SetPosition(place + velocity);
    // A link along negative y has an angle of -90 degrees, and adding 90 gives a section hanging
    // that way a rotation of 0.
    sections_go[section]->SetRotation(Degrees(std::atan2(fromAbove.y, fromAbove.x)) + 90);
    return velocity;
}

Vec2 LinkedChain::PullBack(Vec2 link, float restLength) const {
    // Acts like a string and not a rod: a link shorter than its rest length is left alone. One of
    // 14 units with a rest of 12 and a SLACK of 2 is pulled back by 1. SLACK must not be 0.
    return link.Normalized() * (-std::max(link.Length() - restLength, 0.0f) / SLACK);
}

}  // namespace skarvel
