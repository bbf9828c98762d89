#include "engine/scene/transform.h"

namespace skarvel {
namespace {

/// A space squashed flat cannot be undone; anything in it is taken to lie at its origin.
Vec2 Divide(Vec2 value, Vec2 scale) {
    return {scale.x == 0 ? 0 : value.x / scale.x, scale.y == 0 ? 0 : value.y / scale.y};
}

/// In a mirrored space things turn the other way.
float Handedness(Vec2 scale) {
    return Sign(scale.x * scale.y);
}

}  // namespace

Transform Transform::Apply(const Transform& inner) const {
    return {Apply(inner.position), depth + inner.depth, rotation + Handedness(scale) * inner.rotation,
            scale * inner.scale};
}

Vec2 Transform::Undo(Vec2 point) const {
    return Divide((point - position).Rotated(-rotation), scale);
}

Transform Transform::Undo(const Transform& outer) const {
    return {Undo(outer.position), outer.depth - depth, Handedness(scale) * (outer.rotation - rotation),
            Divide(outer.scale, scale)};
}

}  // namespace skarvel
