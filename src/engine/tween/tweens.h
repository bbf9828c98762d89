#pragma once

#include <memory>
#include <string_view>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/change.h"
#include "engine/tween/tween.h"
#include "engine/tween/wobble.h"

namespace skarvel {

/// All running tweens. They are found by id or by target; parts of a sequence are not found on their own.
class Tweens {
public:
    static void Kill(std::string_view id);
    static void Kill(const Tracked& target);
    static void KillAll();
    static void Complete(const Tracked& target);
    static void Pause(std::string_view id);
    static void Pause(const Tracked& target);
    static void Play(std::string_view id);
    static void Play(const Tracked& target);
    /// Puts the target back to how it was: this also rewinds the sequences that change it, the newest first.
    static void Rewind(const Tracked& target);

    /// Starts a tween of any kind of change to `subject`, which is also its target.
    static Tween Start(const Component& owner, const Tracked& subject, std::unique_ptr<Change> change, float seconds);

    // For the engine's loop.
    static void RunStep();
    static void RunFrame();
};

/// What `Component::Animate` gives: the ways to change one object or component over time.
///
///     Animate(*m_Door).MoveLocal({0, 32}, 0.5f).Easing(Ease::OUT_BACK);
///     Animate(*this).Value(m_Glow, 1.0f, 0.2f);
template <class Subject>
class TweenMaker {
public:
    TweenMaker(const Component& owner, Subject& subject) : m_Owner(owner), m_Subject(subject) {}

    /// Any number, vector or colour, through `get()` and `set(value)`.
    template <class T, class Getter, class Setter>
    Tween Value(Getter get, Setter set, T end, float seconds) const {
        return Start(std::make_unique<ValueChange<T, Getter, Setter>>(std::move(get), std::move(set), end), seconds);
    }
    /// `field` must be a member of the subject or of the owner.
    template <class T>
    Tween Value(T& field, std::type_identity_t<T> end, float seconds) const {
        return Value([&field] { return field; }, [&field](T value) { field = value; }, end, seconds);
    }

    // Of anything with a `color`; `Fade` also of anything with an `alpha`.
    Tween Tint(Color end, float seconds) const { return Value(m_Subject.color, end, seconds); }
    Tween Fade(float alpha, float seconds) const {
        if constexpr (requires { m_Subject.alpha; }) {
            return Value(m_Subject.alpha, alpha, seconds);
        } else {
            return Value(m_Subject.color.a, alpha, seconds);
        }
    }

    // Of an object.
    Tween Move(Vec2 end, float seconds) const {
        return Property(&Object::Position, &Object::SetPosition, end, seconds);
    }
    Tween MoveLocal(Vec2 end, float seconds) const {
        return Property(&Object::LocalPosition, &Object::SetLocalPosition, end, seconds);
    }
    Tween MoveY(float y, float seconds) const { return Height(&Object::Position, &Object::SetPosition, y, seconds); }
    Tween MoveLocalY(float y, float seconds) const {
        return Height(&Object::LocalPosition, &Object::SetLocalPosition, y, seconds);
    }
    Tween Scale(Vec2 end, float seconds) const {
        return Property(&Object::LocalScale, &Object::SetLocalScale, end, seconds);
    }
    /// By the shorter way round.
    Tween RotateLocal(float degrees, float seconds) const {
        Object& object = m_Subject;
        return Value([&object, degrees] { return degrees + std::remainder(object.LocalRotation() - degrees, 360.0f); },
                     [&object](float value) { object.SetLocalRotation(value); }, degrees, seconds);
    }
    /// Knocks it by `degrees` and lets it swing out. `vibrato` is swings a second, `elasticity` how far they overshoot.
    Tween PunchRotation(float degrees, float seconds, int vibrato = 10, float elasticity = 1) const {
        return StartWobble(Wobble::Punch(m_Subject, Wobble::Of::ROTATION, {degrees, 0}, vibrato * seconds, elasticity),
                           seconds);
    }
    /// `vibrato` is jolts a second; each goes the opposite way of the last, give or take `randomDegrees`.
    Tween ShakePosition(float seconds, float strength, int vibrato = 10, float randomDegrees = 90) const {
        return StartWobble(Wobble::Shake(m_Subject, Wobble::Of::POSITION, strength, vibrato * seconds, randomDegrees),
                           seconds);
    }
    Tween ShakeRotation(float seconds, float degrees, int vibrato = 10, float randomDegrees = 90) const {
        return StartWobble(Wobble::Shake(m_Subject, Wobble::Of::ROTATION, degrees, vibrato * seconds, randomDegrees),
                           seconds);
    }

private:
    Tween Start(std::unique_ptr<Change> change, float seconds) const {
        return Tweens::Start(m_Owner, m_Subject, std::move(change), seconds);
    }
    Tween StartWobble(std::unique_ptr<Change> wobble, float seconds) const {
        return Start(std::move(wobble), seconds).Easing(Ease::LINEAR);
    }
    Tween Property(Vec2 (Object::*get)() const, void (Object::*set)(Vec2), Vec2 end, float seconds) const {
        Object& object = m_Subject;
        return Value([&object, get] { return (object.*get)(); }, [&object, set](Vec2 value) { (object.*set)(value); },
                     end, seconds);
    }
    Tween Height(Vec2 (Object::*get)() const, void (Object::*set)(Vec2), float end, float seconds) const {
        Object& object = m_Subject;
        return Value([&object, get] { return (object.*get)().y; },
                     [&object, get, set](float y) {
                         (object.*set)({(object.*get)().x, y});
                     },
                     end, seconds);
    }

    const Component& m_Owner;
    Subject& m_Subject;
};

}  // namespace skarvel
