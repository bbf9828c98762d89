/*
 * Runs debug events from their keys each frame and steers the clock's scale from two sources, the
 * pause and the override. `m_IsPaused` decides between them: a pause sets 0, and the override is
 * applied again each frame while nothing is paused.
 */
#include "core/developer/debug.h"

#include "core/bus/messenger.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"

namespace skarvel {

void DEBUG::DebugEvent::Describe(Schema<DebugEvent>& schema) {
    schema.Field("event_name", &DebugEvent::event_name)
        .Field("targeted_events", &DebugEvent::targeted_events)
        .Field("key", &DebugEvent::key);
}

void DEBUG::Describe(Schema<DEBUG>& schema) {
    schema.Field("m_OverrideTime", &DEBUG::m_OverrideTime)
        .Field("m_TimeScale", &DEBUG::m_TimeScale)
        .Field("m_DebugEvents", &DEBUG::m_DebugEvents)
        .Method("TogglePause", &DEBUG::TogglePause)
        .Method("RESET_STEAM", &DEBUG::RESET_STEAM);
}

void DEBUG::TogglePause() {
    m_IsPaused = !m_IsPaused;
    // Resuming sets 1 first; with the override on, the next `OnFrame` replaces it with
    // `m_TimeScale`.
    Clock::SetScale(m_IsPaused ? 0 : 1);
}

void DEBUG::OnEnable() {
    Singleton::OnEnable();
    Listen<"toggle_pause">(this, &DEBUG::TogglePause);
}

void DEBUG::OnFirstFrame() {
    Owner().KeepAcrossScenes();
    Log::Info("<color=red>DEBUG OBJECT IN SCENE - REMOVE FOR FINAL BUILD</color>");
    m_IsPaused = false;
    ApplyTimeScale();
}

void DEBUG::OnFrame() {
    for (const DebugEvent& event : m_DebugEvents) {
        if (!Input::KeyPressed(event.key)) continue;
        // An entry without a bus event name still invokes its `targeted_events`.
        if (!event.event_name.empty()) {
            Log::Info("<color=magenta>Fired debug event: {}</color>", event.event_name);
            Messenger<>::Broadcast(event.event_name);
        }
        event.targeted_events.Invoke();
    }
    ApplyTimeScale();
}

void DEBUG::ApplyTimeScale() const {
    // Without the pause test, the next frame would undo `TogglePause`.
    if (m_OverrideTime && !m_IsPaused) Clock::SetScale(m_TimeScale);
}

}  // namespace skarvel
