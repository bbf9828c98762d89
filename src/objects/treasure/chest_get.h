#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace skarvel {

class SpawnOnce;

/// The burst of an opened chest: after a moment its gems fly to the counter, one after another. A death ends it.
class ChestGet : public Component {
public:
    static void Describe(Schema<ChestGet>& schema);

    void Play();

private:
    void OnEnable() override;
    void OnFrame() override;
    void SpawnGem();
    void CountGem();

    Ref<SpawnOnce> m_Spawner;
    float m_IntervalTime = 0;
    std::vector<Vec2> m_Positions;  ///< From the burst's own, one for each gem.

    Tween m_PendingCall;
    Tween m_Burst;
    size_t m_NextGem = 0;
};

}  // namespace skarvel
