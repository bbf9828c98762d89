#pragma once

#include <string>
#include <vector>

#include "core/managers/singleton.h"
#include "engine/input/controls.h"
#include "engine/scene/event.h"

namespace skarvel {

/// For development scenes: fires events from keys and overrides the time scale.
class DEBUG : public Singleton<DEBUG> {
public:
    struct DebugEvent {
        static void Describe(Schema<DebugEvent>& schema);

        std::string event_name;
        Event targeted_events;
        Key key{};
    };

    static void Describe(Schema<DEBUG>& schema);

    void TogglePause();
    /// There is no store account whose records could be reset.
    void RESET_STEAM() {}

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void ApplyTimeScale() const;

    bool m_OverrideTime = false;
    float m_TimeScale = 1;
    std::vector<DebugEvent> m_DebugEvents;
    bool m_IsPaused = false;
};

}  // namespace skarvel
