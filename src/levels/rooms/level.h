#pragma once

#include <string>
#include <vector>

#include "engine/base/random.h"
#include "engine/scene/component.h"

namespace skarvel {

class BoxCollider;
class LevelGroup;
class Reset;
class Spike;

/// One room. Its object bears the level file's name and stands at the room's top-left corner.
class Level : public Component {
public:
    const std::string& Name() const { return Owner().Name(); }

    void Setup() { m_Resetable.clear(); }
    void SetNearestStart(const Object& target);
    /// Back to the room's main start.
    void ResetPlayerStart();
    void ActivateLevelBasedCullingObjects(bool on);
    /// Has a spike glint now and then, until another room is the current one.
    void StartSpikeShine();
    float ShineDelay() const { return m_ShineDelay; }

    template <class T>
    static const T& Pick(const std::vector<T>& list) {
        return list.at(Random::Int(0, static_cast<int>(list.size())));
    }

    // In cells; `m_Y` counts upward.
    int m_Width = 0;
    int m_Height = 0;
    int m_X = 0;
    int m_Y = 0;
    std::string m_Group;
    Ref<LevelGroup> m_GroupObject;
    int m_LevelIndex = -1;
    std::vector<std::string> m_LevelLinks;
    Ref<Object> m_PlayerStart;  ///< Where the hero comes back after a death here.
    std::vector<Ref<Object>> m_PlayerStarts;
    std::vector<Ref<Spike>> m_Spikes;
    std::vector<Ref<Reset>> m_Resetable;
    Ref<BoxCollider> m_Bounds;
    bool m_Visited = false;
    bool m_AddedMusic = false;
    bool m_HasConveyorBelt = false;
    std::vector<Ref<Object>> m_LevelBasedCullingList;  ///< Active only while the room is shown.

private:
    Routine ShineSpikes();

    float m_ShineDelay = 0;  ///< The shortest wait between two glints, in seconds.
};

}  // namespace skarvel
