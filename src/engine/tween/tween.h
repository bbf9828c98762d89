#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/tween/ease.h"

namespace skarvel {

class Timeline;
class Tracked;

enum class LoopType {
    RESTART,      ///< Every pass begins at the start again.
    YOYO,         ///< Every second pass runs backwards.
    INCREMENTAL,  ///< Every pass goes on from where the last one ended.
};
constexpr auto EnumNames(LoopType) {
    return std::array{"RESTART", "YOYO", "INCREMENTAL"};
}

/// A handle to something that happens over time: one changing value (see `TweenMaker`), or a sequence of such changes,
/// waits and calls (see `Component::NewSequence`).
///
///     NewSequence().Id("Outro").Unscaled()
///         .Wait(0.5f).Call([this] { ShowDialog(); })
///         .Append(Animate(*m_Title).Fade(0, 1).Easing(Ease::IN_SINE));
///
/// A tween plays by itself from the next tween update on, and ends with its owner. It is cheap to copy and safe to
/// keep: once the tween is gone, every call on the handle does nothing. A callback may create or kill any tween.
class Tween {
public:
    using Action = std::function<void()>;
    static constexpr int ENDLESS = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : m_Timeline(std::move(timeline)) {}

    // Settings.
    Tween Id(std::string_view id) const;
    /// What `Tweens::Kill` and its siblings find the tween by. A change of an object or component targets that by
    /// itself; a sequence has no target until it is given one.
    Tween Target(const Tracked& target) const;
    /// Runs on real time, so also while the game is paused.
    Tween Unscaled(bool unscaled = true) const;
    /// Follows the time scale. That is the default for all but `Component::After`.
    Tween Scaled() const { return Unscaled(false); }
    /// Advances with the physics step instead of the frame.
    Tween Stepped() const;
    /// OUT_QUAD for a value and LINEAR for a sequence, unless set.
    Tween Easing(Ease ease) const;
    /// Instead of an ease: swings between start and end `count` times, so an even count ends at the start.
    Tween Flashes(int count) const;
    Tween Loops(int count, LoopType type = LoopType::RESTART) const;
    /// Waits once before the first pass.
    Tween Delay(float seconds) const;
    /// Stays, paused, when it completes, so that it can be rewound or restarted.
    Tween KeepWhenDone() const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;
    /// Runs when the tween is killed or removed after completing, but not when it ends with its owner.
    Tween OnKill(Action action) const;

    // Building a sequence. A tween put into one is driven by it from then on; an endless one
    // plays once.
    Tween Append(Tween part) const;
    /// Starts `part` together with the part appended last.
    Tween Join(Tween part) const;
    Tween Insert(float atSeconds, Tween part) const;
    Tween Wait(float seconds) const;
    /// Moves everything built so far to `seconds` later.
    Tween WaitFirst(float seconds) const;
    /// Calls `action` at the end of what is built so far. Calls are made only while running forwards.
    Tween Call(Action action) const;
    Tween CallAt(float atSeconds, Action action) const;

    // Control.
    Tween Play() const;
    Tween Pause() const;
    void TogglePause() const;
    /// Jumps back to before the delay and pauses.
    void Rewind() const;
    /// Runs backwards to the start of the current pass and pauses there.
    void SmoothRewind() const;
    void Restart() const;
    /// Jumps to a time after the delay, making the calls passed on the way, and keeps playing or paused.
    Tween GoTo(float seconds) const;
    /// Jumps to the end, with all callbacks. An endless tween has none and is left alone.
    void Complete() const;
    /// Ends the tween where it stands.
    void Kill() const;

    bool IsAlive() const;
    bool IsPlaying() const;
    /// Seconds of one pass.
    float Duration() const;
    /// Seconds into the current pass.
    float Position() const;

private:
    template <class Operation>
    Tween With(Operation operation) const;

    std::weak_ptr<Timeline> m_Timeline;
};

}  // namespace skarvel
