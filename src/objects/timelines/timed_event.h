#pragma once

#include <string>
#include <vector>

#include "core/bus/data_events.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

/// Named timers, one-shot or repeating, that fire a bound event and bus events.
class TimedEvent : public Component {
public:
    struct TimedEventObject {
        static void Describe(Schema<TimedEventObject>& schema);

        std::string m_EventName;
        bool m_PlayOnAwake = false;  ///< Starts by itself whenever it is not started.
        bool m_OneShot = false;
        float m_DelayedStart = 0;  ///< Seconds before the first firing.
        float m_Frequency = 0;     ///< Seconds after each firing.
        Event m_Event;
        std::vector<SentEvent> m_GlobalEvents;
        bool m_Started = false;
    };

    static void Describe(Schema<TimedEvent>& schema);

    /// One of this component's own timers. One that is running then runs twice.
    void Play(TimedEventObject& timer);
    void Play(const std::string& name);
    /// The first timer.
    void Play();
    /// Those that are not started.
    void PlayAll();
    /// Marks the timers as not started, but lets them run on.
    void Reset(const std::string& name);
    void ResetAll();
    void Stop();
    std::string GetId(const std::string& name) const;

private:
    void OnEnable() override { ResetAll(); }
    void OnDisable() override { ResetAll(); }
    void OnFrame() override;

    std::vector<TimedEventObject> m_Events;
};

}  // namespace skarvel
