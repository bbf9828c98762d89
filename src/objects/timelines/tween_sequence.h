#pragma once

#include <string>
#include <vector>

#include "engine/math/vec3.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

/// A named timeline that moves, scales and turns objects, started by the bus event "PlaySequence".
class TweenSequence : public Component {
public:
    enum class ETweenType { TRANSLATE, SCALE, ROTATE, LOCAL_TRANSLATE };
    friend constexpr auto EnumNames(ETweenType) {
        return std::array{"TRANSLATE", "SCALE", "ROTATE", "LOCAL_TRANSLATE"};
    }

    struct TweenObject {
        static void Describe(Schema<TweenObject>& schema);

        Ref<Object> m_Target;
        ETweenType m_TweenType = ETweenType::TRANSLATE;
        float m_StartTime = 0;
        Vec3 m_EndPoint;  ///< A rotation is its z.
        float m_Duration = 0;
        Ease m_EaseType = Ease::LINEAR;
        Event m_Event;  ///< Fires when this and all earlier tweens have ended.
    };

    static void Describe(Schema<TweenSequence>& schema);

    // The two that take an id ignore any but this timeline's.
    void PlaySequence(const std::string& id);
    void PlaySequence() { PlaySequence(m_SequenceID); }
    void Stop(const std::string& id);
    void Stop() { Stop(m_SequenceID); }
    /// Puts the targets back and starts a running timeline again.
    void Reset();
    /// Seconds up to the end of the tween that starts last.
    float GetSequenceLength() const;
    std::string GetId(const std::string& name) const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnFrame() override;

    void OnPlayRequest(const std::string& id) { PlaySequence(id); }
    Routine PlayAfterDelay();
    Tween Build(const TweenObject& step) const;

    std::string m_SequenceID;
    bool m_PlayOnAwake = false;
    float m_StartDelay = 0;
    bool m_Looping = false;
    LoopType m_LoopType = LoopType::RESTART;
    std::vector<TweenObject> m_TweenSequence;

    bool m_IsPlaying = false;  ///< Only of the run that starts by itself.
    RoutineId m_DelayedPlay = RoutineId::NONE;
    Tween m_Sequence;
};

}  // namespace skarvel
