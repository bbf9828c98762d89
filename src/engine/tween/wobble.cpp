/*
 * Prepares a whole row of offsets up front, alternating for a punch and randomly turned for a
 * shake. Apply then finds the two neighbours around the current progress, blends them and adds the
 * result to the resting pose.
 */
#include "engine/tween/wobble.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/scene/object.h"

namespace skarvel {
namespace {

struct ShakeStream : RandomStream {};

/// Zero, then `offset(index)` fading out over `count` turns, then zero again.
template <class Offset>
std::vector<Vec2> FadingOffsets(float count, Offset offset) {
    // Two turns are the least that leave an offset between the zeros at both ends. The fraction is
    // dropped, so a count of 4.7 gives 4 turns, with the inner offsets scaled by 1, 0.75 and 0.5.
    const int turns = std::max(static_cast<int>(count), 2);
    std::vector<Vec2> offsets(turns + 1);
    for (int turn = 1; turn < turns; ++turn)
        offsets[turn] = offset(turn) * (1 - static_cast<float>(turn - 1) / static_cast<float>(turns));
    return offsets;
}

}  // namespace

std::unique_ptr<Change> Wobble::Punch(Object& object, Of what, Vec2 knock, float swings, float elasticity) {
    const auto swing = [=](int turn) { return turn % 2 == 1 ? knock : knock * -elasticity; };
    return std::make_unique<Wobble>(object, what, FadingOffsets(swings, swing));
}

std::unique_ptr<Change> Wobble::Shake(Object& object, Of what, float strength, float jolts, float randomDegrees) {
    RandomStream& random = PerRun<ShakeStream>();
    float heading = random.Range(0, 360);
    const auto jolt = [&](int) {
        // The heading carries over from one call to the next, so each jolt builds on the one
        // before it.
        heading += 180 + random.Range(-randomDegrees, randomDegrees);
        return Vec2{strength, 0}.Rotated(heading);
    };
    return std::make_unique<Wobble>(object, what, FadingOffsets(jolts, jolt));
}

Wobble::Wobble(Object& object, Of what, std::vector<Vec2> offsets)
    : m_Object(object), m_What(what), m_Offsets(std::move(offsets)) {}

void Wobble::Apply(float progress) {
    // The pose is read at the first Apply, not at construction, so whatever moved the object in
    // between is respected.
    if (!m_Rest) m_Rest = m_What == Of::POSITION ? m_Object.LocalPosition() : Vec2{m_Object.LocalRotation(), 0};

    const float place = Clamp01(progress) * static_cast<float>(m_Offsets.size() - 1);
    // With 5 offsets, progress 0.6 gives place 2.4, which is 0.4 of the way from offset 2 to 3.
    // Progress 1 gives place 4, and the limit of 3 keeps the right neighbour inside the row.
    const size_t turn = std::min(static_cast<size_t>(place), m_Offsets.size() - 2);
    const Vec2 value = *m_Rest + Lerp(m_Offsets[turn], m_Offsets[turn + 1], place - static_cast<float>(turn));
    if (m_What == Of::POSITION) {
        m_Object.SetLocalPosition(value);
    } else {
        m_Object.SetLocalRotation(value.x);
    }
}

}  // namespace skarvel
