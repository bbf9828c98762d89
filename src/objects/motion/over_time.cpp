/*
 * Wraps one tween in a component that events and messages can control. At the first frame a
 * subclass works out its end value and hands the tween to Build, which adds the easing and the
 * completion report. Play, Toggle, Rewind and FastForwardBy then all act on that same m_Sequence.
 */
#include "objects/motion/over_time.h"

#include "core/bus/messenger.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"

namespace skarvel {

void OverTime::Axes::Describe(Schema<Axes>& schema) {
    schema.Field("_x", &Axes::_x).Field("_y", &Axes::_y).Field("_z", &Axes::_z);
}

void OverTime::OnCompleteCallback::Describe(Schema<OnCompleteCallback>& schema) {
    schema.Field("m_Target", &OnCompleteCallback::m_Target).Field("m_Function", &OnCompleteCallback::m_Function);
}

// The body can stay out of the header because both subclasses that use it are described below; one
// described elsewhere would need it there.
template <class Subclass>
void OverTime::DescribeShared(Schema<Subclass>& schema) {
    schema.Field("m_Time", &OverTime::m_Time)
        .Field("m_EaseType", &OverTime::m_EaseType)
        .Field("m_StartImmediately", &OverTime::m_StartImmediately)
        .Field("m_OnCompleteCallback", &OverTime::m_OnCompleteCallback)
        .MethodWith("Play", &OverTime::Play)
        .Method("Toggle", &OverTime::Toggle)
        .MethodWith("Rewind", &OverTime::Rewind);
}

void OverTime::Play(bool play) {
    play ? m_Sequence.Play() : m_Sequence.Pause();
}

void OverTime::Rewind(bool smooth) {
    smooth ? m_Sequence.SmoothRewind() : m_Sequence.Rewind();
}

void OverTime::Build(Tween change) {
    // The finished sequence is kept, so that it can still be rewound or played again.
    m_Sequence = NewSequence().KeepWhenDone().Append(change.Easing(m_EaseType)).Call([this] { ReportCompletion(); });
    // With the flag off this pauses the new sequence, which then waits for Play or Toggle.
    Play(m_StartImmediately);
}

void OverTime::ReportCompletion() const {
    const auto& [target, message] = m_OnCompleteCallback;
    // No target means that no report is wanted; an error is logged only when a target is set and
    // SendDown returns false.
    if (target && !target->SendDown(message)) Log::Error("Nothing on {} answers '{}'", target->Path(), message.Text());
}

void ScaleOverTime::Describe(Schema<ScaleOverTime>& schema) {
    DescribeShared(schema);
    schema.Field("m_FinalScale", &ScaleOverTime::m_FinalScale)
        .Field("m_ScaleAxes", &ScaleOverTime::m_ScaleAxes)
        .MethodWith("FastForwardBy", &ScaleOverTime::FastForwardBy);
}

void ScaleOverTime::FastForwardBy(const std::string& amount) {
    // An empty text is skipped without a log, unlike one that does not parse.
    if (amount.empty()) return;
    const std::optional<float> seconds = ParseFloat(amount);
    if (!seconds) return Log::Error("{} cannot fast-forward by '{}'", Owner().Path(), amount);
    // The amount counts from the present position: at 1 second, "0.5" leads to 1.5. Play also sets
    // a paused sequence going.
    m_Sequence.GoTo(m_Sequence.Position() + *seconds).Play();
}

void ScaleOverTime::OnEnable() {
    Listen<"FastForward">(this, &ScaleOverTime::FastForwardBy);
}

void ScaleOverTime::OnFirstFrame() {
    const Vec2 scale = Owner().LocalScale();
    // An axis that is not chosen ends where it begins: from (1, 2), a final scale of 3 on x alone
    // gives (3, 2).
    const Vec2 end{m_ScaleAxes._x ? m_FinalScale : scale.x, m_ScaleAxes._y ? m_FinalScale : scale.y};
    Build(Animate(Owner()).Scale(end, m_Time));
}

void MoveOverTime::Describe(Schema<MoveOverTime>& schema) {
    DescribeShared(schema);
    schema.Field("m_FinalDistance", &MoveOverTime::m_FinalDistance)
        .Field("m_StartDelay", &MoveOverTime::m_StartDelay)
        .Field("m_IsLooping", &MoveOverTime::m_IsLooping)
        .Field("m_MoveAxes", &MoveOverTime::m_MoveAxes);
}

void MoveOverTime::OnFirstFrame() {
    const Vec2 way{m_MoveAxes._x ? m_FinalDistance : 0, m_MoveAxes._y ? m_FinalDistance : 0};
    // The distance is relative: from (5, 1), 3 along x ends at (8, 1).
    Build(Animate(Owner()).MoveLocal(Owner().LocalPosition() + way, m_Time));
    // This must follow Build, which replaces m_Sequence.
    if (m_IsLooping) m_Sequence.Loops(Tween::ENDLESS);
    if (m_StartImmediately && m_StartDelay > 0) Start(PlayAfterDelay());
}

Routine MoveOverTime::PlayAfterDelay() {
    // Build has already set the sequence playing, so it is paused for the length of the delay.
    Play(false);
    co_await Seconds(m_StartDelay);
    Play(true);
}

}  // namespace skarvel
