/*
 * Plays one timeline of move, scale and turn tweens, each inserted at its own start time. A
 * request by id is dropped unless it names this timeline, since the bus event reaches other
 * listeners too. A timeline with m_PlayOnAwake takes another way in: OnFrame starts a routine that
 * waits out m_StartDelay and then plays. Stop ends both the routine and the tween, and disabling
 * the component calls it.
 */
#include "objects/timelines/tween_sequence.h"

#include "core/bus/messenger.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "objects/timelines/timeline_id.h"

namespace skarvel {

void TweenSequence::TweenObject::Describe(Schema<TweenObject>& schema) {
    schema.Field("m_Target", &TweenObject::m_Target)
        .Field("m_TweenType", &TweenObject::m_TweenType)
        .Field("m_StartTime", &TweenObject::m_StartTime)
        .Field("m_EndPoint", &TweenObject::m_EndPoint)
        .Field("m_Duration", &TweenObject::m_Duration)
        .Field("m_EaseType", &TweenObject::m_EaseType)
        .Field("m_Event", &TweenObject::m_Event);
}

void TweenSequence::Describe(Schema<TweenSequence>& schema) {
    schema.Field("m_SequenceID", &TweenSequence::m_SequenceID)
        .Field("m_PlayOnAwake", &TweenSequence::m_PlayOnAwake)
        .Field("m_StartDelay", &TweenSequence::m_StartDelay)
        .Field("m_Looping", &TweenSequence::m_Looping)
        .Field("m_LoopType", &TweenSequence::m_LoopType)
        .Field("m_TweenSequence", &TweenSequence::m_TweenSequence)
        .Method("PlaySequence", &TweenSequence::PlaySequence)
        .MethodWith("PlaySequence", &TweenSequence::PlaySequence)
        .Method("Stop", &TweenSequence::Stop)
        .MethodWith("Stop", &TweenSequence::Stop)
        .Method("Reset", &TweenSequence::Reset);
}

void TweenSequence::PlaySequence(const std::string& id) {
    if (id != m_SequenceID) return;
    m_Sequence = NewSequence().Id(GetId(id));
    for (const TweenObject& step : m_TweenSequence) {
        m_Sequence.Insert(step.m_StartTime, Build(step).Easing(step.m_EaseType));
        // Call appends at the current end of the sequence, not at the end of this step. After a
        // step from 0 to 3, one from 1 to 2 fires its event at 3. The callback refers to the step,
        // so m_TweenSequence must not be resized while the sequence lives.
        if (step.m_Event.IsBound()) m_Sequence.Call([&step] { step.m_Event.Invoke(); });
    }
    if (m_Looping) m_Sequence.Loops(Tween::ENDLESS, m_LoopType);
}

void TweenSequence::Stop(const std::string& id) {
    if (id != m_SequenceID) return;
    // Clearing the flag lets OnFrame start the timeline again, which is how it replays after the
    // component was disabled.
    m_IsPlaying = false;
    // A start still waiting out its delay has no tween to kill yet, so the routine must be ended
    // as well.
    StopRoutine(m_DelayedPlay);
    m_Sequence.Kill();
}

void TweenSequence::Reset() {
    for (const TweenObject& step : m_TweenSequence) Tweens::Rewind(*step.m_Target);
    m_Sequence.Restart();
}

float TweenSequence::GetSequenceLength() const {
    const TweenObject* last = nullptr;
    for (const TweenObject& step : m_TweenSequence)
        if (!last || step.m_StartTime >= last->m_StartTime) last = &step;
    return last ? last->m_StartTime + last->m_Duration : 0;
}

std::string TweenSequence::GetId(const std::string& name) const {
    return TimelineId(*this, name);
}

void TweenSequence::OnEnable() {
    Listen<"PlaySequence">(this, &TweenSequence::OnPlayRequest);
}

void TweenSequence::OnFrame() {
    // The exchange runs only with m_PlayOnAwake set, and makes sure the routine is started once
    // rather than on each frame.
    if (m_PlayOnAwake && !std::exchange(m_IsPlaying, true)) m_DelayedPlay = Start(PlayAfterDelay());
}

Routine TweenSequence::PlayAfterDelay() {
    if (m_StartDelay > 0) co_await Seconds(m_StartDelay);
    PlaySequence();
}

Tween TweenSequence::Build(const TweenObject& step) const {
    const TweenMaker<Object> target = Animate(*step.m_Target);
    const Vec2 end{step.m_EndPoint.x, step.m_EndPoint.y};
    switch (step.m_TweenType) {
        case ETweenType::SCALE:
            return target.Scale(end, step.m_Duration);
        case ETweenType::ROTATE:
            return target.RotateLocal(step.m_EndPoint.z, step.m_Duration);
        case ETweenType::LOCAL_TRANSLATE:
            return target.MoveLocal(end, step.m_Duration);
        // TRANSLATE lands here. As in the other moves and the scaling, the end point's z is
        // ignored.
        default:
            return target.Move(end, step.m_Duration);
    }
}

}  // namespace skarvel
