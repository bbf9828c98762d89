#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "levels/paths/quorvex_path.h"

namespace skarvel {

/// Moves its tile along the path that the level file gives it. A pan or a death pauses it; a switch stops and starts
/// it.
class OnPath : public Component {
public:
    static void Describe(Schema<OnPath>& schema);

    /// Once the path has been set.
    void Init();
    void Play();
    void Pause();
    void Resume();
    void Stop(bool stopped);
    void ToggleFunction();
    void Reset();
    void ResetSpeed() { m_Speed = m_CachedSpeed; }

    bool IsComplete() const { return m_IsComplete; }
    float CachedSpeed() const { return m_CachedSpeed; }
    /// Where a point of the path lies in the space of the tile's parent.
    static Vec2 PlaceOf(Vec2 pathPoint);

    std::optional<QuorvexPath> path;
    float m_Speed = 5;  ///< Cells a second.

private:
    void OnCreate() override { m_CachedSpeed = m_Speed; }
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnStep() override;

    void RestartPathClock();
    void Begin();
    void FireOnStart();
    void FireOnStop() const { m_OnStopEvent.Invoke(); }

    bool m_StartOnAwake = true;
    bool m_ToggleFromConnection = true;
    bool m_Loop = true;  ///< Otherwise it stops at the end.
    Event m_OnStartEvent;
    Event m_OnStopEvent;

    bool m_IsComplete = false;
    bool m_Started = false;
    bool m_Stopped = false;
    float m_RollingTime = 0;  ///< Cells travelled.
    float m_CachedSpeed = 0;
};

}  // namespace skarvel
