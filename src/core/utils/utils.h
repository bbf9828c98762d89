#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/random.h"
#include "engine/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/prototypes/object_copier.h"

namespace skarvel {

class Animator;
class Camera;
struct Hit;

/// Small functions without state that the whole game shares.
class Utils {
public:
    // Vectors and angles.
    static Vec2 Vector3to2(Vec3 vector) { return {vector.x, vector.y}; }
    static Vec3 Vector2to3(Vec2 vector) { return {vector.x, vector.y, 0}; }
    static Vec2 Multiply(Vec2 a, Vec2 b) { return a * b; }
    static Vec3 Multiply(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// As on a compass, in degrees: 0 is up and 90 is right.
    static float AngleFromVector2(Vec2 vector);
    /// `theta` is in radians, counter-clockwise from the right.
    static Vec2 VectorFromAngle(float theta) { return {std::cos(theta), std::sin(theta)}; }

    // Ranges.
    static bool withinRange(float value, float min, float max) { return min <= value && value <= max; }
    /// Into the range from `min` up to, but without, `max`.
    static float wrapToRange(float value, float min, float max);
    static int wrapIntToRange(int value, int min, int max);
    static float Frac(float t) { return t - std::floor(t); }

    // Cameras.
    /// A point on the picture's very edge is not seen.
    static bool CanSeePoint(const Camera& camera, Vec2 point);
    /// Of the view, in world units.
    static Vec2 GetWidthHeight(const Camera& camera);

    // Layers.
    static Hit CastLine2D(Vec2 start, Vec2 end, LayerMask mask);
    static bool IsLayerInMask(LayerMask mask, Layer layer) { return mask.Has(layer); }
    static LayerMask AddLayerToMask(LayerMask mask, Layer layer) { return mask.With(layer); }
    static LayerMask RemoveLayerFromMask(LayerMask mask, Layer layer) { return mask.Without(layer); }
    static std::vector<std::string> MaskToNames(LayerMask mask);
    static void SetLayerRecursively(Object* object, Layer layer);

    // Objects and components.
    /// The earliest wins a tie; null for an empty list.
    static Ref<Object> GetClosest(const Object& source, const std::vector<Ref<Object>>& candidates);
    static std::vector<Ref<Object>> GetChildren(const Object* object);

    /// Those on the direct children alone.
    template <class T>
    static std::vector<Ref<T>> GetComponentsOnlyInChildren(const Object& object) {
        std::vector<Ref<T>> components;
        for (const Object* child : object.Children())
            for (T* component : child->GetAll<T>()) components.push_back(component);
        return components;
    }

    template <class T>
    static T* AddComponent(Object& object, const T& toCopy) {
        return GetCopyOf(object.Add(toCopy.Type()), toCopy);
    }

    /// Gives `component` the settings of `other`. Null when the two are of different classes.
    template <class T>
    static T* GetCopyOf(Component& component, const T& other) {
        if (typeid(component) != typeid(other)) return nullptr;
        CopySettings(other, component);
        return static_cast<T*>(&component);
    }

    template <class T>
    static T* DisableComponent(T* component, bool enabled) {
        if (component) component->SetEnabled(enabled);
        return component;
    }

    /// Plays the current state from that share of its clip, whatever the clip's length.
    static Animator& SetTimeForCurrentClip(Animator& animator, float percent);

    // Chance. A list to pick from must not be empty.
    static bool CoinFlip() { return Random::Int(0, 2) == 0; }

    template <class T>
    static const T& GetRandom(const std::vector<T>& list) {
        return list.at(RandomIndex(list.size()));
    }

    template <class T>
    static T PullRandom(std::vector<T>& list) {
        const std::size_t index = RandomIndex(list.size());
        T pulled = std::move(list.at(index));
        list.erase(list.begin() + index);
        return pulled;
    }

    /// For an enumeration that has `EnumNames`.
    template <class Enum>
    static Enum RandomEnum() {
        return static_cast<Enum>(Random::Int(0, static_cast<int>(EnumNames(Enum{}).size())));
    }

    /// No element stays in its place.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        for (int index = static_cast<int>(list.size()) - 1; index > 0; --index)
            std::swap(list[index], list[Random::Int(0, index)]);
    }

    // Lists and texts.
    /// The first element goes to the end.
    template <class T>
    static std::vector<T>& ShiftRight(std::vector<T>& list) {
        if (!list.empty()) std::rotate(list.begin(), list.begin() + 1, list.end());
        return list;
    }

    template <class T>
    static bool SharesEntriesWith(const std::vector<T>& a, const std::vector<T>& b) {
        return std::ranges::find_first_of(a, b) != a.end();
    }

    /// Overwrites the text from `index` on; throws when the replacement does not fit.
    static std::string ReplaceStringByIndex(std::string text, std::string_view replacement, std::size_t index);
    /// For remarks that only matter while content is being made; a finished game drops them.
    static void Log(std::string_view /*remark*/) {}

private:
    /// A choice of one draws no number.
    static std::size_t RandomIndex(std::size_t count) {
        return count == 1 ? 0 : Random::Int(0, static_cast<int>(count));
    }
};

}  // namespace skarvel
