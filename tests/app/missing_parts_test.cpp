#include <functional>

#include "core/spawning/spawn_once.h"
#include "enemies/spawner.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

/// Parts that data forgot: each is named in the log and its step is left out, and the game goes on.
class MissingParts : public GameTest {};

struct Case {
    const char* yaml;
    std::function<void(Object&)> step;
    const char* logged;
};

TEST_F(MissingParts, AreNamedWhereTheyAreMissingAndTheStepIsSkipped) {
    const Case cases[] = {
        {"Fading: {components: {DespawnAfterTime: {m_Time: 0.1, m_FlickerOnDespawn: true}}}",
         {},
         "DespawnAfterTime of Fading(Clone) is missing a sprite renderer to flicker"},
        {"Pulled: {components: {ParticleSystem: , ParticleAttraction: }}",
         {},
         "ParticleAttraction of Pulled(Clone) is missing a target (m_Target)"},
        {"Puff: {components: {SpawnOnce: {m_Prefab: GemTrail, m_Pooled: true, m_PoolTag: Nowhere}}}",
         [](Object& puff) { EXPECT_FALSE(puff.Get<SpawnOnce>()->BasicSpawnWithReturn()); },
         "SpawnOnce of Puff(Clone) is missing a pool tagged Nowhere"},
        {"Nest: {components: {Spawner: }}", [](Object& nest) { EXPECT_FALSE(nest.Get<Spawner>()->Spawn()); },
         "Spawner of Nest(Clone) is missing a template to spawn (m_Prefab)"},
        {"Walker: {components: {Body: , PartolFollow: }}",
         {},
         "PartolFollow of Walker(Clone) is missing a main sprite (m_MainSprite)"},
    };
    for (const Case& missing : cases) {
        const Ref<Object> object = &Make(missing.yaml);
        if (missing.step) missing.step(*object);
        RunSeconds(0.5f);
        EXPECT_TRUE(TakeError(missing.logged)) << missing.yaml;
        RunFrames(3);
        EXPECT_EQ(CountLogged(missing.logged), 1) << "once is enough: " << missing.yaml;
        if (object) object->Destroy();
    }
}

}  // namespace
}  // namespace skarvel
