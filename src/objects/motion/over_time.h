#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/message_name.h"

namespace skarvel {

/// One tween, built at the first frame, that can be paused, rewound and played again.
class OverTime : public Component {
public:
    /// The axes that change. A scale or a move has no z.
    struct Axes {
        static void Describe(Schema<Axes>& schema);

        bool _x = false;
        bool _y = false;
        bool _z = false;
    };

    /// A message for an object and its children.
    struct OnCompleteCallback {
        static void Describe(Schema<OnCompleteCallback>& schema);

        Ref<Object> m_Target;
        MessageName m_Function;
    };

    /// Plays or pauses.
    void Play(bool play);
    void Toggle() { m_Sequence.TogglePause(); }
    void Rewind(bool smooth);

protected:
    template <class Subclass>
    static void DescribeShared(Schema<Subclass>& schema);
    void Build(Tween change);

    float m_Time = 0;
    Ease m_EaseType = Ease::LINEAR;
    bool m_StartImmediately = false;
    OnCompleteCallback m_OnCompleteCallback;
    Tween m_Sequence;

private:
    void ReportCompletion() const;
};

class ScaleOverTime : public OverTime {
public:
    using ScaleAxes = Axes;

    static void Describe(Schema<ScaleOverTime>& schema);

    /// Answers "FastForward": skips that many seconds. A text that is no number is logged.
    void FastForwardBy(const std::string& amount);

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    float m_FinalScale = 0;
    ScaleAxes m_ScaleAxes;
};

class MoveOverTime : public OverTime {
public:
    using MoveAxes = Axes;

    static void Describe(Schema<MoveOverTime>& schema);

private:
    void OnFirstFrame() override;

    Routine PlayAfterDelay();

    float m_FinalDistance = 0;
    float m_StartDelay = 0;
    bool m_IsLooping = false;
    MoveAxes m_MoveAxes;
};

}  // namespace skarvel
