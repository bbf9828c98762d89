#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "engine/tween/change.h"
#include "engine/tween/tween.h"

namespace skarvel {

/// What a `Tween` handle stands for: a change, or a list of calls and further timelines, with its playing state.
class Timeline {
public:
    struct Settings {
        std::string id;
        Ref<const Tracked> target;
        Ease ease = Ease::LINEAR;
        int flashes = 0;
        int loops = 1;
        LoopType loopType = LoopType::RESTART;
        float delaySeconds = 0;
        bool unscaled = false;
        bool stepped = false;
        bool keepWhenDone = false;
        Tween::Action onUpdate;
        Tween::Action onComplete;
        Tween::Action onKill;
    };

    /// It ends with its owner, and with the subject that it changes.
    Timeline(const Component& owner, const Tracked& subject, std::unique_ptr<Change> change, float seconds);

    void Insert(double atSeconds, std::shared_ptr<Timeline> part);
    void Insert(double atSeconds, Tween::Action call);
    void Lengthen(double seconds) { m_Duration += seconds; }
    void Postpone(double seconds);

    void Advance(double seconds);
    void GoTo(double seconds);
    void Complete();
    void Rewind();
    void SmoothRewind();
    void Play();
    void Pause() { m_Playing = false; }
    void Kill();

    bool IsAlive() const { return !m_Killed && m_Owner && m_Subject; }
    /// Alive and not part of a sequence.
    bool IsStandalone() const { return !m_Nested && IsAlive(); }
    bool IsPlaying() const { return m_Playing; }
    /// Whether it, or any part of it, has this target.
    bool Touches(const Tracked& target) const;
    double Duration() const { return m_Duration; }
    double Position() const { return m_Time - m_Pass * m_Duration; }

    Settings m_Settings;
    double m_LastAppendSeconds = 0;

private:
    /// A call or a timeline within a sequence.
    struct Part {
        double startSeconds;
        std::shared_ptr<Timeline> timeline;
        Tween::Action call;
        bool begun = false;
    };

    /// One move of an outermost timeline's playhead. A callback that kills or moves that timeline cuts it short.
    struct Sweep {
        const Timeline& root;
        uint32_t serial;
        bool makesCalls;

        bool IsCutShort() const { return root.m_SweepSerial != serial || !root.IsAlive(); }
    };

    Sweep BeginSweep(bool makesCalls) { return {*this, ++m_SweepSerial, makesCalls}; }
    void Add(Part part, double seconds);
    double TotalSeconds() const;
    void Seek(double seconds, const Sweep& sweep);
    void BeginNextPass(const Sweep& sweep);
    void ShowPass(double seconds, const Sweep& sweep);
    void RunPartsForwards(double seconds, const Sweep& sweep);
    void RunPartsBackwards(double seconds, const Sweep& sweep);
    void ReturnToStart(const Sweep& sweep);
    void CarryOn();
    void Invoke(const Tween::Action& action) const;

    Ref<const Component> m_Owner;
    Ref<const Tracked> m_Subject;
    std::unique_ptr<Change> m_Change;
    std::list<Part> m_Parts;  ///< By start time. A list, because a running call may add to it.
    double m_Duration;
    double m_Waited = 0;     ///< Of the delay.
    double m_Time = 0;       ///< Since the delay, over all passes.
    double m_PartsTime = 0;  ///< Where the parts stand.
    int m_Pass = 0;
    uint32_t m_SweepSerial = 0;
    bool m_Begun = false;
    bool m_Playing = true;
    bool m_Backwards = false;
    bool m_Done = false;
    bool m_Killed = false;
    bool m_Nested = false;
};

}  // namespace skarvel
