/*
 * Checks what happens when data or a spawned object lacks a part that a component wants. Small
 * templates written in the test cover parts that may be absent, and full game objects in a hall
 * lose a part after the start; in both, the log names the gap and the rest of the behaviour goes
 * on. Parts that a component cannot do without are tested apart: there, making the object must
 * throw a DataError.
 */
#include <fmt/core.h>

#include <functional>

#include "core/sound/local_sound.h"
#include "core/spawning/spawn_once.h"
#include "enemies/spawner.h"
#include "engine/data/data_error.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "levels/flow/level_start.h"
#include "objects/doors/door.h"
#include "player/bomb.h"
#include "player/camera/screen_effect.h"
#include "player/camera/shake.h"
#include "player/player.h"
#include "player/rumble/rumble_sources.h"
#include "support/hall_test.h"

namespace skarvel {
namespace {

/// Parts that data forgot: each is named in the log and its step is left out, and the game goes on.
class MissingParts : public GameTest {};

// One template and the message it must log. The step is for components that complain only when
// asked to act; where it is empty, running the game is enough to bring the message out.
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
        {"Lookout: {components: {SpawnOnce: {m_Prefab: GemTrail, m_Pooled: true, m_SelfPool: true, m_OnlyOnScreen: "
         "true}}}",
         [](Object& lookout) { EXPECT_FALSE(lookout.Get<SpawnOnce>()->BasicSpawnWithReturn()); },
         "SpawnOnce of Lookout(Clone) is missing a main camera to tell what is on screen"},
        {"Nest: {components: {Spawner: }}", [](Object& nest) { EXPECT_FALSE(nest.Get<Spawner>()->Spawn()); },
         "Spawner of Nest(Clone) is missing a template to spawn (m_Prefab)"},
        {"Walker: {components: {Body: , PartolFollow: }}",
         {},
         "PartolFollow of Walker(Clone) is missing a main sprite (m_MainSprite)"},
        {R"(Zone:
              components: {BlockingMagic: {m_CastSize: [16, 16]}}
              children: {stranger: {layer: Player, components: {BoxCollider: {size: [8, 8], trigger: true}}}})",
         {},
         "BlockingMagic of Zone(Clone) is missing the hero that it touches"},
        {R"(Pad:
              components: {TileData: , ConnectionTrigger: , Teleporter: , BoxCollider: {size: [16, 16], trigger: true}}
              children: {stranger: {layer: Player, components: {Body: , BoxCollider: {size: [8, 8]}}}})",
         {},
         "Teleporter of Pad(Clone) is missing the hero that it touches"},
    };
    for (const Case& missing : cases) {
        const Ref<Object> object = &Make(missing.yaml);
        // An empty std::function throws when called, hence the test.
        if (missing.step) missing.step(*object);
        RunSeconds(0.5f);
        EXPECT_TRUE(TakeError(missing.logged)) << missing.yaml;
        RunFrames(3);
        // Three more frames have passed since the error was taken, so a component that complains
        // in every frame fails here.
        EXPECT_EQ(CountLogged(missing.logged), 1) << "once is enough: " << missing.yaml;
        // The object may be gone by now, as Fading can be with an m_Time of 0.1 in a run of half a
        // second.
        if (object) object->Destroy();
    }
}

TEST_F(MissingParts, APartThatAComponentCannotWorkWithoutIsRefusedAsTheTemplateLoads) {
    // Each of these was accepted, and threw in play where the part was first used, or did nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"W: {components: {Patrol: }}", "Patrol needs a Body on its own object"},
        {"W: {components: {JumpPatrol: }}", "JumpPatrol needs a Body on its own object"},
        {"F: {components: {DiagonalSkull: }}", "DiagonalSkull needs a Body on its own object"},
        {"F: {components: {Body: , AngleBounce: }}", "AngleBounce needs a TileData on its own object"},
        {"F: {components: {Body: , Ghost: }}", "Ghost needs a TileData on its own object"},
        {"T: {components: {Cannon: }}", "Cannon needs a TileData on its own object"},
        {"T: {components: {BigSaw: }}", "BigSaw needs a TileData on its own object"},
        {"D: {components: {Door: }}", "Door needs a TileData on its own object"},
        {"P: {components: {TileData: , Teleporter: }}", "Teleporter needs a ConnectionTrigger on its own object"},
        {"P: {components: {ParticleAttraction: }}", "ParticleAttraction needs a ParticleSystem on its own object"},
        {"G: {components: {MapImporter: , LevelStart: }}", "LevelStart needs an Inventory on its own object"},
        {"I: {components: {MapImporter: {m_AutoStampPrefab: Hint}}}", "the template 'Hint' lacks 'sprite/lighting'"},
    };
    for (const auto& [yaml, message] : cases) {
        // Stays empty if nothing is thrown, so a template that is wrongly accepted fails the
        // comparison below.
        std::string error;
        try {
            Make(yaml);
        } catch (const DataError& thrown) {
            error = thrown.what();
        }
        // The whole text is compared, including the place at its front, so a different fault in
        // the same template does not pass.
        EXPECT_EQ(error, fmt::format("text:1: {}", message)) << yaml;
    }
}

class MissingPartsInAHall : public HallTest {};

TEST_F(MissingPartsInAHall, ADoorWithoutItsSoundStillOpens) {
    StartHall({{"Door", 12}});
    Door& door = *Placed("Door").at(0)->Get<Door>();
    // Removed from the live object after the hall has started, so the template itself loads
    // complete and only the use of the part is tested.
    door.Get<LocalSound>()->Remove();
    door.ToggleFunction();
    RunSeconds(2);
    EXPECT_TRUE(door.m_Opened);
    EXPECT_TRUE(TakeError("Door of Managers(Clone)/GameFlow/0/test/a/Door(Clone) is missing a LocalSound"));
}

TEST_F(MissingPartsInAHall, AShellWithoutItsRumbleAndShakeStillHopsAndLands) {
    StartHall({{"Shell", 12}});
    Object& shell = *Placed("Shell").at(0);
    shell.Get<LocalVibrate>()->Remove();
    shell.Get<LocalisedShake>()->Remove();
    PutHeroAt(FloorOf(8));
    // Waits for the complaint about the shake, for at most 5 seconds. The one about the rumble
    // must have been logged by then, exactly once, so neither gap keeps the other step from being
    // reached.
    EXPECT_TRUE(RunUntil([&] { return CountLogged("is missing a LocalisedShake") > 0; }, 5));
    EXPECT_EQ(CountLogged("is missing a LocalVibrate"), 1);
    // The message is cut off at "Local" because both LocalVibrate and LocalisedShake begin that
    // way.
    EXPECT_TRUE(TakeError("JumpPatrol of Managers(Clone)/GameFlow/0/test/a/Shell(Clone) is missing a Local"));
}

TEST_F(MissingPartsInAHall, ACannonWithoutAPictureOfItsRailIsStillStunned) {
    StartHall({{"Cannon", 12, 5}});
    Object& cannon = *Placed("Cannon").at(0);
    cannon.FindChild("base/rail")->Get<SpriteRenderer>()->Remove();
    // The stun has to come from a real blast near the cannon, since it is the flash of the
    // remaining parts that is being watched.
    BlastAt(cannon.Position() + Vec2{16, -30});
    const SpriteRenderer& base = *cannon.FindChild("base")->Get<SpriteRenderer>();
    // Any colour other than white counts as the flash, and it has to show within a second.
    EXPECT_TRUE(RunUntil([&] { return base.color != Color::WHITE; }, 1)) << "its other parts flash";
    EXPECT_TRUE(TakeError("is missing a sprite renderer on m_Rail"));
}

TEST_F(MissingPartsInAHall, ACannonWithoutItsShakeStillShoots) {
    StartHall({{"Cannon", 18, 5}});
    Placed("Cannon").at(0)->Get<LocalisedShake>()->Remove();
    // The shot is the proof that the cannon got past the missing shake, so the log is looked at
    // only once a shot exists.
    EXPECT_TRUE(RunUntil([] { return CountSpawned("CannonShot") > 0; }, 5));
    EXPECT_TRUE(TakeError("Cannon of Managers(Clone)/GameFlow/0/test/a/Cannon(Clone) is missing a LocalisedShake"));
}

TEST_F(MissingPartsInAHall, ADeflectorWithoutItsSoundStillTurnsABomb) {
    StartHall({{"DeflectorLD", 12, 5}});
    Placed("DeflectorLD").at(0)->Get<LocalSound>()->Remove();
    Bomb& bomb = *Template::Named("Bomb").Instantiate(FloorOf(12, 5) + Vec2{24, 0}).Get<Bomb>();
    // No hero lays this bomb, so the test starts its timer itself, as LayBomb does for a laid one.
    bomb.StartBombTimer();
    bomb.Kick(Vec2::LEFT);
    RunFrames(12);
    // Kicked to the left and now moving straight up, the bomb has been turned. Normalizing leaves
    // its speed out of the comparison.
    EXPECT_EQ(bomb.Get<Body>()->Velocity().Normalized(), Vec2::UP);
    EXPECT_TRUE(TakeError("Deflector of Managers(Clone)/GameFlow/0/test/a/DeflectorLD(Clone) is missing a LocalSound"));
}

TEST_F(MissingPartsInAHall, ADeathWithoutTheCamerasEffectGoesOnWithoutTheFlash) {
    StartHall({});
    // Goes before the death, so that both uses of the effect, the flash and the later brightening,
    // find it missing.
    ScreenEffect::Main()->Remove();
    Hero().Die();
    RunFrames(2);
    EXPECT_TRUE(TakeError("is missing a screen effect on the main camera to flash"));
    // The flow must have registered the death even though the flash was left out.
    EXPECT_TRUE(Flow().m_IsPlayerDead);
    // The brightening comes later than the flash, so its message needs this extra second of play.
    RunSeconds(1);
    EXPECT_TRUE(TakeError("is missing a screen effect on the main camera to brighten"))
        << "nor the picture that clears";
}

TEST_F(MissingParts, TheFlowNamesTheRoomThatItLacksForAStart) {
    // Only the managers are loaded and no game is started, which leaves the flow without a current
    // room. Asking for the spawn must then give nothing and log the reason.
    LoadManagers();
    EXPECT_FALSE(Flow().GetCurrentLevelSpawn());
    EXPECT_TRUE(TakeError("is missing a current room"));
}

}  // namespace
}  // namespace skarvel
