/*
 * Turns the animated properties of a clip's data into tracks that set them on objects and
 * components over time. Read picks the target type, the value type and the accessors by the
 * property's name, and returns a PropertyTrack that samples keys or a FrameTrack that samples a
 * flipbook. A caller gets the target from Resolve and hands it to Apply or Capture of the same
 * track. Both cast it down without a check, so a target of another type must not reach them.
 */
#include "engine/anim/track.h"

#include "engine/anim/flipbook.h"
#include "engine/anim/keys.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/prototypes/field_types.h"
#include "engine/ui/canvas.h"

namespace skarvel {
namespace {

template <class Target, class Value>
class PropertyTrack final : public Track {
public:
    using Getter = Value (*)(Target&);
    using Setter = void (*)(Target&, Value);

    PropertyTrack(Keys<Value> keys, Getter get, Setter set) : m_Keys(std::move(keys)), m_Get(get), m_Set(set) {}

    Tracked& Resolve(const DataNode& path) const override { return *path.As<Ref<Target>>(); }
    float Seconds() const override { return m_Keys.LastTime(); }

    void Apply(Tracked& tracked, float seconds) const override {
        auto& target = static_cast<Target&>(tracked);
        const Value value = m_Keys.At(seconds);
        // Sampling the same value again leaves the target alone, so a held key does not run the
        // setter at every step.
        if (value != m_Get(target)) m_Set(target, value);
    }

    // Reads the present value through the getter and builds new keys from it alone, with the same
    // accessors. An alpha of 0.4 gives a track made from 0.4, whatever these keys hold.
    std::unique_ptr<Track> Capture(Tracked& target) const override {
        return std::make_unique<PropertyTrack>(Keys<Value>(m_Get(static_cast<Target&>(target))), m_Get, m_Set);
    }

private:
    Keys<Value> m_Keys;
    Getter m_Get;
    Setter m_Set;
};

class FrameTrack final : public Track {
public:
    /// From a frame list, or from a map that holds one as "frames".
    explicit FrameTrack(const DataNode& node) {
        if (node.IsMap()) {
            flipbook = {node["frames"].As<FrameList>(), ReadFps(node), node.Get("loop", false)};
        } else {
            // A bare list leaves the rate and looping at the flipbook's own defaults.
            flipbook.frames = node.As<FrameList>();
        }
    }
    // For Capture, which needs just the sprite that is shown at that moment.
    explicit FrameTrack(Sprite still) { flipbook.frames.push_back(std::move(still)); }

    Tracked& Resolve(const DataNode& path) const override { return *path.As<Ref<SpriteRenderer>>(); }
    float Seconds() const override { return flipbook.Seconds(); }
    bool HoldsWhenLeft() const override { return true; }

    std::unique_ptr<Track> Capture(Tracked& target) const override {
        return std::make_unique<FrameTrack>(static_cast<SpriteRenderer&>(target).sprite);
    }

    void Apply(Tracked& target, float seconds) const override {
        static_cast<SpriteRenderer&>(target).sprite = flipbook.At(seconds);
    }

private:
    Flipbook flipbook;
};

// The accessor types are nested in PropertyTrack, so Value is deduced from the keys alone and the
// lambdas can then convert to function pointers.
template <class Target, class Value>
std::unique_ptr<Track> Keyed(Keys<Value> keys, typename PropertyTrack<Target, Value>::Getter get,
                             typename PropertyTrack<Target, Value>::Setter set) {
    return std::make_unique<PropertyTrack<Target, Value>>(std::move(keys), get, set);
}

// Get and Set are template arguments because a lambda that captured them could not become a
// function pointer. Being auto, they may name members of a base class of Target.
template <class Target, class Value, auto Get, auto Set>
std::unique_ptr<Track> Accessed(Keys<Value> keys) {
    return Keyed<Target>(
        std::move(keys), [](Target& target) -> Value { return (target.*Get)(); },
        [](Target& target, Value value) { (target.*Set)(value); });
}

template <class Target, class Value, Value Target::*Field>
std::unique_ptr<Track> OfField(const DataNode& keys) {
    return Keyed<Target>(
        keys.As<Keys<Value>>(), [](Target& target) { return target.*Field; },
        [](Target& target, Value value) { target.*Field = value; });
}

template <float Vec2::*Axis>
std::unique_ptr<Track> AlongAxis(const DataNode& keys) {
    const auto set = [](Object& object, float value) {
        // The other axis is read back and kept, so an x track and a y track can move the same
        // object: at (3, 5), an x of 4 gives (4, 5).
        Vec2 position = object.LocalPosition();
        position.*Axis = value;
        object.SetLocalPosition(position);
    };
    return Keyed<Object>(
        keys.As<Curve>(), [](Object& object) { return object.LocalPosition().*Axis; }, set);
}

// Sets the alpha part alone. A "color" track writes the whole colour, so on one renderer the later
// applied of the two decides the alpha.
std::unique_ptr<Track> Alpha(const DataNode& keys) {
    return Keyed<Renderer>(
        keys.As<Curve>(), [](Renderer& renderer) { return renderer.color.a; },
        [](Renderer& renderer, float alpha) { renderer.color.a = alpha; });
}

}  // namespace

std::unique_ptr<Track> Track::Read(std::string_view property, const DataNode& keys) {
    using Switch = Keys<bool>;
    if (property == "position")
        return Accessed<Object, Vec2, &Object::LocalPosition, &Object::SetLocalPosition>(keys.As<Keys<Vec2>>());
    if (property == "x") return AlongAxis<&Vec2::x>(keys);
    if (property == "y") return AlongAxis<&Vec2::y>(keys);
    if (property == "rotation")
        return Accessed<Object, float, &Object::LocalRotation, &Object::SetLocalRotation>(keys.As<Curve>());
    if (property == "scale")
        return Accessed<Object, Vec2, &Object::LocalScale, &Object::SetLocalScale>(ReadScaleKeys(keys));
    if (property == "active")
        return Accessed<Object, bool, &Object::IsSwitchedOn, &Object::SetActive>(keys.As<Switch>());
    if (property == "enabled")
        return Accessed<Component, bool, &Component::IsEnabled, &Component::SetEnabled>(keys.As<Switch>());
    // The accessors are those of "enabled", but the path is resolved to a Renderer.
    if (property == "visible")
        return Accessed<Renderer, bool, &Component::IsEnabled, &Component::SetEnabled>(keys.As<Switch>());
    if (property == "order") return OfField<Renderer, int, &Renderer::sortingOrder>(keys);
    if (property == "color") return OfField<Renderer, Color, &Renderer::color>(keys);
    if (property == "alpha") return Alpha(keys);
    if (property == "flipX") return OfField<SpriteRenderer, bool, &SpriteRenderer::flipX>(keys);
    if (property == "flipY") return OfField<SpriteRenderer, bool, &SpriteRenderer::flipY>(keys);
    if (property == "groupAlpha") return OfField<CanvasGroup, float, &CanvasGroup::alpha>(keys);
    if (property == "frames") return std::make_unique<FrameTrack>(keys);
    // No return follows, so this call has to leave the function itself.
    keys.Fail("'" + std::string(property) + "' is no property that can be animated");
}

}  // namespace skarvel
