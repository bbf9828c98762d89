/*
 * Holds stateless helpers for angles, ranges, cameras, layers and objects. Most are thin steps
 * over the engine's own calls, and what they add is the treatment of edges: wrapping negative
 * values, and accepting null objects or empty lists.
 */
#include "core/utils/utils.h"

#include <stdexcept>

#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace skarvel {

float Utils::AngleFromVector2(Vec2 vector) {
    // With x passed first, the angle is measured from the y axis towards x: (0, 1) gives 0, (1, 0)
    // gives 90, and (-1, 0) gives -90, which becomes 270.
    const float degrees = Degrees(std::atan2(vector.x, vector.y));
    return degrees < 0 ? degrees + 360 : degrees;
}

float Utils::wrapToRange(float value, float min, float max) {
    // The result lies from min up to but not including max. fmod keeps the sign of its input, so
    // for 0 to 360 a value of -30 stays -30 here and the next line makes it 330.
    const float wrapped = std::fmod(value - min, max - min) + min;
    return wrapped < min ? wrapped + (max - min) : wrapped;
}

int Utils::wrapIntToRange(int value, int min, int max) {
    // An empty range would make the remainder below divide by zero.
    if (min == max) return 0;
    const int wrapped = (value - min) % (max - min) + min;
    return wrapped < min ? wrapped + (max - min) : wrapped;
}

bool Utils::CanSeePoint(const Camera& camera, Vec2 point) {
    const Vec2 place = camera.WorldToViewport(point);
    // Points exactly on the edge of the view count as unseen.
    return place.x > 0 && place.x < 1 && place.y > 0 && place.y < 1;
}

Vec2 Utils::GetWidthHeight(const Camera& camera) {
    return camera.ViewSize();
}

Hit Utils::CastLine2D(Vec2 start, Vec2 end, LayerMask mask) {
    return Physics::CastLine(start, end, mask);
}

std::vector<std::string> Utils::MaskToNames(LayerMask mask) {
    std::vector<std::string> names;
    for (int index = 0; index < Layer::MAX_COUNT; ++index)
        if (const Layer layer(index); mask.Has(layer) && !layer.Name().empty()) names.push_back(layer.Name());
    return names;
}

void Utils::SetLayerRecursively(Object* object, Layer layer) {
    if (!object) return;
    for (Object* part : object->Subtree()) part->SetLayer(layer);
}

Ref<Object> Utils::GetClosest(const Object& source, const std::vector<Ref<Object>>& candidates) {
    const auto distanceSquared = [&source](const Ref<Object>& candidate) {
        const float depth = candidate->Depth() - source.Depth();
        return DistanceSquared(candidate->Position(), source.Position()) + depth * depth;
    };
    // Depth counts towards the distance, and the first of equally near candidates wins. The
    // candidates must not be null.
    return candidates.empty() ? nullptr : std::ranges::min(candidates, {}, distanceSquared);
}

std::vector<Ref<Object>> Utils::GetChildren(const Object* object) {
    if (!object) return {};
    const Snapshot<Object*> children = object->Children();
    return {children.begin(), children.end()};
}

Animator& Utils::SetTimeForCurrentClip(Animator& animator, float percent) {
    animator.Play(animator.CurrentState(), percent);
    return animator;
}

std::string Utils::ReplaceStringByIndex(std::string text, std::string_view replacement, std::size_t index) {
    // The length never changes: "XY" at index 2 turns "abcdef" into "abXYef", while index 5 would
    // run past the end and throws.
    if (text.size() < index + replacement.size()) throw std::length_error("Wrong lengths for the operation");
    return text.replace(index, replacement.size(), replacement);
}

}  // namespace skarvel
