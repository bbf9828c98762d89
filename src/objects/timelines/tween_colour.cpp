/*
 * Builds a tween timeline that tints sprites one after another, from records looked up by id.
 * Requests come from the bus, from data or from the first frame, and meet in PlaySequence, which
 * hands each match to Play. Stopping does not go through m_Sequence but rewinds the sprites named
 * in the record, so each step needs its m_Target set.
 */
#include "objects/timelines/tween_colour.h"

#include "core/bus/messenger.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "objects/timelines/timeline_id.h"

namespace skarvel {

void TweenColour::TweenObject::Describe(Schema<TweenObject>& schema) {
    schema.Field("m_Target", &TweenObject::m_Target)
        .Field("m_Duration", &TweenObject::m_Duration)
        .Field("m_EndColor", &TweenObject::m_EndColor);
}

void TweenColour::ColourTweenSequence::Describe(Schema<ColourTweenSequence>& schema) {
    schema.Field("m_SequenceID", &ColourTweenSequence::m_SequenceID)
        .Field("m_PlayOnAwake", &ColourTweenSequence::m_PlayOnAwake)
        .Field("m_SmoothRewindOnComplete", &ColourTweenSequence::m_SmoothRewindOnComplete)
        .Field("m_TweenObjects", &ColourTweenSequence::m_TweenObjects);
}

void TweenColour::Describe(Schema<TweenColour>& schema) {
    schema.Field("m_Tweens", &TweenColour::m_Tweens)
        .MethodWith("PlaySequence", &TweenColour::PlaySequence)
        .MethodWith("Stop", &TweenColour::Stop);
}

void TweenColour::PlaySequence(const std::string& id) {
    for (const ColourTweenSequence& timeline : m_Tweens)
        if (timeline.m_SequenceID == id) Play(timeline);
}

// Works per sprite: a rewind reaches the tweens of that target, whichever call began them.
void TweenColour::Stop(const std::string& id) {
    for (const ColourTweenSequence& timeline : m_Tweens) {
        if (timeline.m_SequenceID != id) continue;
        for (const TweenObject& step : timeline.m_TweenObjects) Tweens::Rewind(*step.m_Target);
    }
}

std::string TweenColour::GetId(const std::string& name) const {
    return TimelineId(*this, name);
}

void TweenColour::OnEnable() {
    Listen<"PlayColorSequence">(this, &TweenColour::PlaySequence);
}

void TweenColour::OnFirstFrame() {
    // Starting goes by id, so a timeline flagged here also brings along others that share its
    // name.
    for (const ColourTweenSequence& timeline : m_Tweens)
        if (timeline.m_PlayOnAwake) PlaySequence(timeline.m_SequenceID);
}

void TweenColour::Play(const ColourTweenSequence& timeline) {
    Log::Info("PLAYING: {}", timeline.m_SequenceID);
    m_Sequence = NewSequence().KeepWhenDone();
    for (const TweenObject& step : timeline.m_TweenObjects) {
        // Append puts each tint after the one before: steps of 1 and 2 seconds end at 1 and 3.
        m_Sequence.Append(Animate(*step.m_Target).Tint(step.m_EndColor, step.m_Duration));
        // The call sits right behind the step just appended, so with the flag set the way back
        // begins at the end of the first step.
        if (timeline.m_SmoothRewindOnComplete) m_Sequence.Call([this] { m_Sequence.SmoothRewind(); });
    }
}

}  // namespace skarvel
