/*
 * Checks the parts that enemies are built from: health and death in EnemyControl, sensing in
 * ProximityToPlayer, and shooting in Spawner. For the first two, events are bound in YAML to
 * EventNotes, which strings their words together, so one comparison covers which events fired, how
 * often and in what order. The spawner tests count the pellets in the hall or read a pellet's
 * velocity.
 */
#include "enemies/enemy_control.h"

#include "enemies/proximity_to_player.h"
#include "enemies/spawner.h"
#include "engine/physics/body.h"
#include "engine/scene/component_type.h"
#include "support/hall_test.h"

namespace skarvel {
namespace {

/// Notes which bound events fired, in order.
class EventNotes : public Component {
public:
    // Makes Note callable by name with a word, which is what bindings such as `EventNotes.Note
    // woke` use.
    static void Describe(Schema<EventNotes>& schema) { schema.MethodWith("Note", &EventNotes::Note); }
    void Note(const std::string& word) { m_Notes += word + " "; }
    // Empties the notes as it returns them, so each check sees only what has fired since the one
    // before.
    std::string Take() { return std::exchange(m_Notes, ""); }

private:
    std::string m_Notes;
};

class EnemyControlTest : public HallTest {
protected:
    // The type has to be registered before a template can name it.
    EnemyControlTest() { ComponentTypes::Add<EventNotes>(); }

    // `fields` goes straight in front of a comma, so it needs at least one setting and no comma at
    // its end.
    EnemyControl& MakeEnemy(const std::string& fields) {
        StartHall({});
        Object& enemy = Make("Dummy: {components: {EventNotes: {}, EnemyControl: {" + fields + R"(,
            m_ActivatedEvent: [EventNotes.Note woke], m_HPReducedEvent: [EventNotes.Note hit],
            m_DeathEvent: [EventNotes.Note died], m_BirthEvent: [EventNotes.Note born]}}})",
                             FloorOf(12));
        m_Notes = enemy.Get<EventNotes>();
        return *enemy.Get<EnemyControl>();
    }

    Ref<EventNotes> m_Notes;
};

TEST_F(EnemyControlTest, BlastsWearItDownAndItDiesOnceAfterItsDelay) {
    EnemyControl& enemy = MakeEnemy("m_StartingHP: 2, m_DeathDelay: 0.5");
    RunFrames();
    // With 2 health the first blast is a hit and the second starts the death, which notes no hit.
    // The third finds it dying and does nothing.
    for (int blast = 0; blast < 3; ++blast) enemy.ExplodeResponse({});
    RunSeconds(0.4f);
    EXPECT_EQ(m_Notes->Take(), "woke hit ");
    RunSeconds(0.2f);
    EXPECT_EQ(m_Notes->Take(), "died ");

    // Birth restores the full health: a single blast is a hit again, and no death follows within a
    // second, twice the delay.
    enemy.BirthHook();
    RunFrames();
    enemy.ExplodeResponse({});
    RunSeconds(1);
    EXPECT_EQ(m_Notes->Take(), "born woke hit ");
}

TEST_F(EnemyControlTest, ItIgnoresBlastsUntilTheHeroIsNearAndAStompKillsItEvenWhenInvincible) {
    EnemyControl& enemy = MakeEnemy("m_ProxyEnter: true, m_Proximity: 50, m_Invincible: true");
    RunFrames();
    enemy.ExplodeResponse({});
    EXPECT_EQ(m_Notes->Take(), "");

    PutHeroAt(FloorOf(9));
    RunFrames();
    enemy.ExplodeResponse({});
    RunSeconds(1);
    // It is awake now and notes the hit, but being invincible it does not die of it.
    EXPECT_EQ(m_Notes->Take(), "woke hit ");
    enemy.Owner().Send("Die");
    EXPECT_EQ(m_Notes->Take(), "died ");
}

TEST_F(EnemyControlTest, AWallHidesTheHeroFromASensorOnlyUntilItHasBeenSeen) {
    StartHall({{"Wall", 10}, {"Wall", 10, FLOOR_ROW - 1}});
    Object& sensor = Make(R"(Sensor: {components: {EventNotes: {}, ProximityToPlayer: {m_Distance: 80, m_UseLOS: true,
        m_CastMask: [Player, InteractableScenery], m_HitMask: [Player], m_CastOffset: [0, 8],
        m_EnterEvent: [EventNotes.Note enter], m_ExitEvent: [EventNotes.Note exit]}}})",
                          FloorOf(12));
    const auto notesWithHeroAt = [&](Vec2 feet) {
        PutHeroAt(feet);
        // Throws away earlier notes, so that only what the new position causes is returned.
        sensor.Get<EventNotes>()->Take();
        RunFrames();
        return sensor.Get<EventNotes>()->Take();
    };
    EXPECT_EQ(notesWithHeroAt(FloorOf(8)), "exit ");
    EXPECT_EQ(notesWithHeroAt(FloorOf(15)), "enter ");
    // The wall is in between again, but a hero already noticed is lost only by distance, as at
    // column 21, beyond the 80 units.
    EXPECT_EQ(notesWithHeroAt(FloorOf(8)), "");
    EXPECT_EQ(notesWithHeroAt(FloorOf(21)), "exit ");
}

class SpawnerTest : public HallTest {
protected:
    Spawner& MakeSpawner(const std::string& fields) {
        // The pellet's template must be written before the engine restarts, so that the spawner
        // can find it by name.
        WriteData("templates/pellet.yaml", "Pellet: {components: {Body: {kinematic: true}}}");
        RestartEngine();
        StartHall({});
        Object& gun = Make("Gun: {components: {Body: {kinematic: true}, Spawner: {m_Prefab: Pellet, " + fields + "}}}",
                           FloorOf(12));
        RunFrames();
        return *gun.Get<Spawner>();
    }
};

TEST_F(SpawnerTest, ABurstCountsTowardsTheLimit) {
    Spawner& spawner = MakeSpawner("m_SpawnMax: 3");
    spawner.Burst(2, false);
    spawner.Play();
    RunSeconds(5);
    // The burst has used two of the three, which leaves one for Play.
    EXPECT_EQ(CountSpawned("Pellet"), 3);
}

TEST_F(SpawnerTest, ATimedRunIsNeitherExtendedNorCutShortByAnEarlierOne) {
    Spawner& spawner = MakeSpawner("m_FrequencyMin: 0.5, m_FrequencyMax: 0.5");
    spawner.PlayForXSeconds(1);
    spawner.Stop();
    spawner.PlayForXSeconds(2.3f);
    spawner.PlayForXSeconds(9);
    RunSeconds(5);
    // 2.3 s at one pellet every 0.5 s gives 4. The end of the stopped 1 s run would have cut that
    // to about 2, and the 9 s asked for during the run would have given more.
    EXPECT_EQ(CountSpawned("Pellet"), 4);
}

TEST_F(SpawnerTest, ItCanLaunchTheWayThatItMovesItself) {
    Spawner& spawner = MakeSpawner("m_UseParentX: true, m_Direction: [3, 4], m_Force: 10");
    spawner.Get<Body>()->SetVelocity(Vec2::LEFT);
    // Moving left flips the direction's x to [-3, 4], which has length 5; scaled to a force of 10
    // it is [-6, 8].
    EXPECT_LT(Distance(spawner.Spawn()->Get<Body>()->Velocity(), {-6, 8}), 0.001f);
}

TEST_F(SpawnerTest, ItHoldsItsFireFarFromTheCamera) {
    Spawner& spawner = MakeSpawner("m_Spawning: true, m_SpawnOnlyWithinDist: true");
    spawner.SetPosition(FloorOf(40));
    RunSeconds(3);
    EXPECT_EQ(CountSpawned("Pellet"), 0);
    spawner.SetPosition(FloorOf(12));
    // Only one pellet may come: the time spent far away must not be made up for.
    EXPECT_TRUE(RunUntil([] { return CountSpawned("Pellet") == 1; }, 1.1f));
}

}  // namespace
}  // namespace skarvel
