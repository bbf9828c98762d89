#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

class TileData;

/// Named loops that fire a bound event, if asked only while the hero is in the tile's room.
class TimedSequence : public Component {
public:
    struct TimedSequenceObject {
        static void Describe(Schema<TimedSequenceObject>& schema);

        std::string m_SequenceName;
        bool m_PlayOnAwake = false;  ///< Starts by itself whenever it is not started.
        float m_DelayedStart = 0;    ///< Seconds.
        float m_Frequency = 0;       ///< Seconds between firings.
        int m_LoopCount = Tween::ENDLESS;
        bool m_WaitForLoop = false;  ///< The wait comes before each firing instead of after it.
        bool m_OnlyWhenPlayerInRoom = false;
        Event m_Event;

        bool m_Started = false;
        // A record started again while it runs runs twice, and a stop must end every one of those runs.
        std::vector<Tween> m_Runs;
        int m_Stops = 0;  ///< A start still in its delay goes on only if no stop came meanwhile.
    };

    static void Describe(Schema<TimedSequence>& schema);

    void StartSequence(const std::string& id);
    void StartSequenceAll();
    void Stop(const std::string& id);
    void StopAll();
    void Pause(const std::string& id);
    void PauseAll();
    void UnPause(const std::string& id);
    void UnPauseAll();
    static void TogglePause(const TimedSequenceObject& loop, bool paused);

private:
    void OnDisable() override { StopAll(); }
    void OnFrame() override;

    auto Named(const std::string& id);
    void Begin(TimedSequenceObject& loop);
    Routine BeginAfterDelay(TimedSequenceObject& loop, int stops);
    void End(TimedSequenceObject& loop);
    void Fire(const TimedSequenceObject& loop) const;

    std::vector<TimedSequenceObject> m_Sequences;
    Ref<TileData> m_TileData;
};

}  // namespace skarvel
