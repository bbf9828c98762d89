#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skarvel {

class BossController;

/// Swells on the last boss's body and leaves a minion in its place.
class BossSpawnPoint : public Component {
public:
    static void Describe(Schema<BossSpawnPoint>& schema);

    void Setup(BossController* boss);
    void Play();
    /// Stops, and takes back every minion that it has hatched.
    void Reset();

private:
    void OnFrame() override;
    void Hatch();

    Template m_MonsterPrefab;
    float m_SpawnDelay = 1;

    Ref<BossController> m_BossRef;
    std::vector<Ref<Object>> m_SpawnedEnemies;
    float m_Clock = 0;
    bool m_Playing = false;
};

}  // namespace skarvel
