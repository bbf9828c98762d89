#pragma once

#include <string>
#include <vector>

#include "core/bus/senders.h"
#include "engine/scene/component.h"

namespace skarvel {

class Animator;

/// Lets bound events set the flags of its object's animator, and keeps neighbours from moving in step.
class AnimationHelper : public Component {
public:
    static void Describe(Schema<AnimationHelper>& schema);

    void SetBoolTrue(const std::string& id);
    void SetBoolFalse(const std::string& id);

private:
    void OnFirstFrame() override;

    bool m_Random = false;  ///< Starts at a random point of the clip.
};

/// Starts an animator in a random one of some states whenever it is enabled.
class RandomAnim : public Component {
public:
    static void Describe(Schema<RandomAnim>& schema);

private:
    void OnEnable() override;

    Ref<Animator> m_Animator;
    std::vector<std::string> m_Anims;
    bool m_PlayWithRandomOffset = false;
};

/// What a clip's "FireEvents" event reaches.
class AnimationEvent : public Component {
public:
    static void Describe(Schema<AnimationEvent>& schema);

    void FireEvents() { m_GlobalEvent.Evaluate(); }

private:
    SuperEvent m_GlobalEvent;
};

}  // namespace skarvel
