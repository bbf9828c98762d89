#pragma once

#include <box2d/b2_collision.h>

#include "engine/math/rect.h"

// Box2D is tuned for things about a metre in size, so a cell is a metre to it.

namespace skarvel {

inline constexpr float UNITS_PER_METRE = 16;

inline b2Vec2 ToMetres(Vec2 units) {
    return {units.x / UNITS_PER_METRE, units.y / UNITS_PER_METRE};
}

inline b2AABB ToMetres(const Rect& units) {
    return {ToMetres(units.min), ToMetres(units.max)};
}

inline Vec2 ToUnits(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * UNITS_PER_METRE;
}

}  // namespace skarvel
