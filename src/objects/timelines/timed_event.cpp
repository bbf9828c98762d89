/*
 * Plays a list of named timers as tween sequences that fire local and global events, once or
 * endlessly. Timers marked to play on awake are started from OnFrame, the others by name or all
 * together. The started flag records that a timer has been played, and the sequence id, built from
 * this component and the timer's name, lets ResetAll stop it.
 */
#include "objects/timelines/timed_event.h"

#include "core/bus/messenger.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "objects/timelines/timeline_id.h"

namespace skarvel {
namespace {

void Fire(const TimedEvent::TimedEventObject& timer) {
    timer.m_Event.Invoke();
    for (const SentEvent& name : timer.m_GlobalEvents) Messenger<>::Announce(name);
}

}  // namespace

void TimedEvent::TimedEventObject::Describe(Schema<TimedEventObject>& schema) {
    schema.Field("m_EventName", &TimedEventObject::m_EventName)
        .Field("m_PlayOnAwake", &TimedEventObject::m_PlayOnAwake)
        .Field("m_OneShot", &TimedEventObject::m_OneShot)
        .Field("m_DelayedStart", &TimedEventObject::m_DelayedStart)
        .Field("m_Frequency", &TimedEventObject::m_Frequency)
        .Field("m_Event", &TimedEventObject::m_Event)
        .Field("m_GlobalEvents", &TimedEventObject::m_GlobalEvents);
}

void TimedEvent::Describe(Schema<TimedEvent>& schema) {
    schema.Field("m_Events", &TimedEvent::m_Events)
        .Method("Play", &TimedEvent::Play)
        .MethodWith<const std::string&>("Play", &TimedEvent::Play)
        .Method("PlayAll", &TimedEvent::PlayAll)
        .MethodWith("Reset", &TimedEvent::Reset)
        .Method("ResetAll", &TimedEvent::ResetAll)
        .Method("Stop", &TimedEvent::Stop);
}

void TimedEvent::Play(TimedEventObject& timer) {
    // Set at once and not when the delay is over, or OnFrame would start another sequence in each
    // frame of the delay. A one-shot timer keeps the flag after firing, so it is not started again
    // automatically.
    timer.m_Started = true;
    // The call holds a reference to an element of m_Events, so that list must not grow or shrink
    // while a sequence runs. The wait after the call is the gap between one firing and the next
    // loop.
    NewSequence()
        .Id(GetId(timer.m_EventName))
        .Delay(timer.m_DelayedStart)
        .Loops(timer.m_OneShot ? 1 : Tween::ENDLESS)
        .Call([&timer] { Fire(timer); })
        .Wait(timer.m_Frequency);
}

// Plays each timer of that name, even one already started, whereas PlayAll leaves started ones
// alone.
void TimedEvent::Play(const std::string& name) {
    for (TimedEventObject& timer : m_Events)
        if (timer.m_EventName == name) Play(timer);
}

void TimedEvent::Play() {
    // Throws if the list is empty.
    Play(m_Events.at(0));
}

void TimedEvent::PlayAll() {
    for (TimedEventObject& timer : m_Events)
        if (!timer.m_Started) Play(timer);
}

void TimedEvent::Reset(const std::string& name) {
    // Clears the flag alone and leaves the sequence as it is; ResetAll also kills it.
    for (TimedEventObject& timer : m_Events)
        if (timer.m_EventName == name) timer.m_Started = false;
}

void TimedEvent::ResetAll() {
    for (TimedEventObject& timer : m_Events) {
        timer.m_Started = false;
        // The id must be the one Play used. Timers that share a name share an id as well.
        Tweens::Kill(GetId(timer.m_EventName));
    }
}

void TimedEvent::Stop() {
    StopAllRoutines();
    ResetAll();
}

std::string TimedEvent::GetId(const std::string& name) const {
    return TimelineId(*this, name);
}

// Checking every frame means that a play-on-awake timer whose flag was cleared starts again by
// itself.
void TimedEvent::OnFrame() {
    for (TimedEventObject& timer : m_Events)
        if (timer.m_PlayOnAwake && !timer.m_Started) Play(timer);
}

}  // namespace skarvel
