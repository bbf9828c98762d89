#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace skarvel {

class SpriteRenderer;

/// Named timelines that take sprites through colours, started by the bus event "PlayColorSequence".
class TweenColour : public Component {
public:
    struct TweenObject {
        static void Describe(Schema<TweenObject>& schema);

        Ref<SpriteRenderer> m_Target;
        float m_Duration = 0;
        Color m_EndColor;
    };

    struct ColourTweenSequence {
        static void Describe(Schema<ColourTweenSequence>& schema);

        std::string m_SequenceID;
        bool m_PlayOnAwake = false;
        bool m_SmoothRewindOnComplete = false;  ///< Fades back after the first colour.
        std::vector<TweenObject> m_TweenObjects;
    };

    static void Describe(Schema<TweenColour>& schema);

    void PlaySequence(const std::string& id);
    /// Puts the sprites back to their colours before the timeline.
    void Stop(const std::string& id);
    std::string GetId(const std::string& name) const;

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    void Play(const ColourTweenSequence& timeline);

    std::vector<ColourTweenSequence> m_Tweens;
    Tween m_Sequence;
};

}  // namespace skarvel
