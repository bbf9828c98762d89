/*
 * Plays single enemies in a small hall and checks how they move, attack, get hurt and come back
 * after a room reset. StartWith lays the hall and lets it settle; the tests then move the hero,
 * set off blasts or reset the room, and read velocity, animation state and EnemyControl. RunUntil
 * lets time pass while it waits, so a wait that must fail followed by a short one that must
 * succeed pins an event between two moments.
 */
#include "enemies/enemy_control.h"
#include "engine/anim/animator.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "levels/flow/level_start.h"
#include "player/kick_barrel.h"
#include "support/hall_test.h"

namespace skarvel {
namespace {

using namespace std::literals;

class CreaturesTest : public HallTest {
protected:
    // Puts the creature at column 12 among the `others` and runs ten frames before handing it
    // over. If `others` holds the same symbol, the result is whichever one Placed lists first.
    Object& StartWith(const std::string& symbol, std::vector<Tile> others = {}, int row = FLOOR_ROW) {
        others.push_back({symbol, 12, row});
        StartHall(others);
        RunFrames(10);
        return *Placed(symbol).at(0);
    }

    static bool IsDead(const Object& enemy) { return enemy.Get<EnemyControl>()->IsDead(); }
    static bool IsInvincible(const Object& enemy) { return enemy.Get<EnemyControl>()->m_Invincible; }
    static Vec2 VelocityOf(const Object& enemy) { return enemy.Get<Body>()->Velocity(); }
    static void ResetRoom() { LevelStart::ResetLevel(Flow().m_CurrentLevelObject, true, false); }
};

TEST_F(CreaturesTest, AWorkerTurnsAtALedgeAndAtABarrel) {
    std::vector<Tile> shelf{{"Barrel", 15, 5}};
    for (int column = 10; column <= 17; ++column) shelf.push_back({"Wall", column, 6});
    const Object& worker = StartWith("Worker", shelf, 5);
    // The shelf's left end is column 10 and the barrel stands at 15, so the worker should turn
    // near 10 and 14. The second round shows that it keeps doing so.
    for (int turn = 0; turn < 2; ++turn) {
        ASSERT_TRUE(RunUntil([&] { return VelocityOf(worker).x > 0; }));
        EXPECT_LT(Distance(worker.Position(), FloorOf(10, 5)), 6);
        ASSERT_TRUE(RunUntil([&] { return VelocityOf(worker).x < 0; }));
        EXPECT_LT(Distance(worker.Position(), FloorOf(14, 5)), 14);
    }
}

TEST_F(CreaturesTest, AFollowerIsStartledByABarrelAndBacksAwayFacingIt) {
    const Object& follower = StartWith("Follower", {{"Barrel", 17}});
    ASSERT_TRUE(RunUntil([&] { return VelocityOf(follower).x < 0; }, 2));
    RunFrames();
    // The barrel is on its right, so moving left with an unflipped sprite is walking backwards.
    EXPECT_TRUE(follower.GetAtOrBelow<Animator>()->IsIn("Retreat"sv));
    EXPECT_FALSE(follower.GetAtOrBelow<SpriteRenderer>()->flipX);
}

TEST_F(CreaturesTest, APauseNeitherTurnsAHemmedInFollowerNorBrakesAKnockedSkull) {
    const Object& follower = StartWith("Follower", {{"Wall", 11}, {"Wall", 13}, {"Skull", 18, 5}});
    const Object& skull = *Placed("Skull").at(0);
    BlastAt(skull.Position());
    RunFrames(4);
    Flow().PausePressed();
    RunFrames(2);
    const auto velocities = [&] { return std::pair{VelocityOf(follower), VelocityOf(skull)}; };
    const auto paused = velocities();
    // The skull has to be in motion here, or comparing velocities could not show that the pause
    // leaves them alone.
    ASSERT_NE(paused.second, Vec2::ZERO);
    RunFrames();
    EXPECT_EQ(velocities(), paused);
}

TEST_F(CreaturesTest, ABarrelBreaksAGuardsChargeAndSoDoSpikes) {
    for (const char* trap : {"Barrel", "Spikes"}) {
        RestartEngine();
        const Object& guard = StartWith("SpearGuy", {{trap, 8}});
        PutHeroAt(FloorOf(6));
        ASSERT_TRUE(RunUntil([&] { return IsInvincible(guard); }));
        // Spikes need no help, but a barrel has to be kicked at the guard once its charge has
        // begun, which its invincibility shows.
        if (KickBarrel* barrel = Placed(trap).at(0)->GetAtOrBelow<KickBarrel>()) barrel->Kick(Vec2::RIGHT);
        EXPECT_TRUE(RunUntil([&] { return IsDead(guard); }, 1)) << trap;
    }
}

TEST_F(CreaturesTest, AGuardChargesThroughAStandingBarrel) {
    const Object& guard = StartWith("SpearGuy", {{"Barrel", 9}});
    PutHeroAt(FloorOf(6));
    EXPECT_TRUE(RunUntil([] { return Flow().m_IsPlayerDead; }, 3));
    // The same barrel, left unkicked, neither stops the guard nor hurts it: the hero behind it
    // dies.
    EXPECT_FALSE(IsDead(guard));
}

TEST_F(CreaturesTest, AGuardBouncesOffAWallAndCanThenBeHurtAgain) {
    const Object& guard = StartWith("SpearGuy");
    PutHeroAt(FloorOf(16));
    RunSeconds(0.5f);
    // The hero has drawn the charge to the right and is now taken out of its way, so a leftward
    // velocity afterwards is the bounce.
    PutHeroAt(FloorOf(1.5f, 2));
    ASSERT_TRUE(RunUntil([&] { return VelocityOf(guard).x < 0; }, 3));
    EXPECT_TRUE(IsInvincible(guard));
    ASSERT_TRUE(RunUntil([&] { return !IsInvincible(guard); }, 1.2f));
    EXPECT_LT(Distance(guard.Position(), FloorOf(16)), 16);
}

TEST_F(CreaturesTest, ABlastThrowsAShellTheWayTheBombRolledAndOneFromBelowKillsItInTheAir) {
    Object& shell = StartWith("Shell");
    shell.Send("ExplodeResponse", Vec2::ZERO);  // A barrel's, before any bomb has exploded.
    EXPECT_EQ(VelocityOf(shell), Vec2(0, 85));
    RunSeconds(1);
    BlastAt(shell.Position() + Vec2{16, 1}, Vec2::LEFT);
    EXPECT_EQ(VelocityOf(shell), Vec2(-170, 170));
    RunSeconds(0.1f);
    EXPECT_FALSE(IsDead(shell));
    // The first blast only throws the shell. This one must come while it is still airborne, hence
    // the mere tenth of a second in between.
    BlastAt(shell.Position() - Vec2{0, 12});
    EXPECT_TRUE(IsDead(shell));
}

TEST_F(CreaturesTest, AResetGivesAShellItsWholeWaitAgain) {
    const Object& shell = StartWith("Shell");
    RunSeconds(3);  // Out of the hero's reach, its wait runs out.
    ResetRoom();
    PutHeroAt(FloorOf(5));
    const auto crouches = [&] { return shell.GetAtOrBelow<Animator>()->IsIn("Jump"sv); };
    // The whole wait is 1.3 s, so the crouch must come between 1.2 s and 1.5 s after the reset. A
    // wait that had stayed run out would end as soon as the hero is in reach.
    EXPECT_FALSE(RunUntil(crouches, 1.2f));
    EXPECT_TRUE(RunUntil(crouches, 0.3f));
}

TEST_F(CreaturesTest, ShellsOnOneSpotFallOutOfStepABeatApart) {
    constexpr int BEAT_FRAMES = 78;  // The shell's 1.3 s between hops.
    StartWith("Shell", {{"Shell", 13}, {"Shell", 14}});
    const std::vector<Object*> shells = Placed("Shell");
    for (Object* shell : shells) shell->SetPosition(shells[0]->Position());
    PutHeroAt(FloorOf(4));

    // The frames at which each crouches to hop.
    std::vector<std::vector<int>> crouches(shells.size());
    std::vector<bool> crouching(shells.size());
    for (int frame = 0; frame < 8 * 60; ++frame) {
        RunFrames();
        for (size_t shell = 0; shell < shells.size(); ++shell) {
            const bool now = shells[shell]->GetAtOrBelow<Animator>()->IsIn("Jump"sv);
            // Only the change into the crouch is noted, so a crouch lasting many frames gives one
            // entry.
            if (now && !crouching[shell]) crouches[shell].push_back(frame);
            crouching[shell] = now;
        }
    }
    // They hop as one at first; the landing puts each of the others a beat further behind the one that landed first.
    std::vector<int> second;
    for (const std::vector<int>& hops : crouches) {
        ASSERT_GE(hops.size(), 2u);
        EXPECT_EQ(hops[0], crouches[0][0]);
        second.push_back(hops[1]);
    }
    // Which shell lands first is left open, so the hops are sorted before the gaps are measured.
    // If the earliest second hop is at frame 200, the others are due at 278 and 356, give or take
    // one.
    std::ranges::sort(second);
    EXPECT_NEAR(second[1] - second[0], BEAT_FRAMES, 1);
    EXPECT_NEAR(second[2] - second[0], 2 * BEAT_FRAMES, 1);
}

TEST_F(CreaturesTest, ATurnipBeatenJustBeforeAResetStillGrowsBack) {
    Object& turnip = StartWith("Turnip");
    turnip.Send("Die");
    // The reset comes straight after the death, before any frame has run, and must not cancel the
    // growing back.
    ResetRoom();
    RunSeconds(2.1f);
    EXPECT_TRUE(turnip.GetAtOrBelow<Animator>()->IsIn("Grow"sv));
}

TEST_F(CreaturesTest, AFlowerIsVulnerableOnlyWhileOpenAndAResetClosesItForGood) {
    const Object& flower = StartWith("Flower");
    ASSERT_TRUE(RunUntil([&] { return !IsInvincible(flower); }));
    // The flower stays open for between 2.5 s and 2.7 s.
    RunSeconds(2.5f);
    EXPECT_FALSE(IsInvincible(flower));
    RunSeconds(0.2f);
    EXPECT_TRUE(IsInvincible(flower));

    ASSERT_TRUE(RunUntil([&] { return flower.GetAtOrBelow<Animator>()->IsIn("Opening"sv); }));
    ResetRoom();
    // An opening cut off by the reset must not finish later and leave the flower vulnerable.
    EXPECT_FALSE(RunUntil([&] { return !IsInvincible(flower); }, 1.5f));
}

TEST_F(CreaturesTest, OnlyACannonNearABlastIsStunnedAndItRejoinsTheOthersBeat) {
    StartWith("Cannon", {{"Cannon", 18, 5}}, 5);
    // Waits until the shots of the last volley are gone and then for new ones, so the count
    // belongs to one volley. Cannons in step fire in the same frame and are counted together.
    const auto nextVolley = [&] {
        EXPECT_TRUE(RunUntil([] { return CountSpawned("CannonShot") == 0; }));
        EXPECT_TRUE(RunUntil([] { return CountSpawned("CannonShot") > 0; }));
        return CountSpawned("CannonShot");
    };
    EXPECT_EQ(nextVolley(), 2);
    RunSeconds(1.5f);
    BlastAt(FloorOf(15, 5));
    EXPECT_EQ(nextVolley(), 1);
    // Two shots again mean that the stunned cannon skipped a beat and did not start one of its
    // own.
    EXPECT_EQ(nextVolley(), 2);
}

TEST_F(CreaturesTest, ACannonGlowsBeforeItFires) {
    const Object& cannon = StartWith("Cannon", {}, 5);
    ASSERT_TRUE(RunUntil([&] { return cannon.FindChild("barrel")->Get<Animator>()->IsIn("Heat"sv); }));
    const auto fires = [] { return CountSpawned("CannonShot") > 0; };
    // The glow lasts between 0.4 s and 0.6 s.
    EXPECT_FALSE(RunUntil(fires, 0.4f));
    EXPECT_TRUE(RunUntil(fires, 0.2f));
}

TEST_F(CreaturesTest, ABlastedSkullBurstsUnlessAResetComesFirst) {
    for (bool resets : {false, true}) {
        RestartEngine();
        const Object& skull = StartWith("Skull", {}, 5);
        BlastAt(skull.Position());
        ASSERT_TRUE(RunUntil([&] { return skull.GetAtOrBelow<Animator>()->IsIn("Explode"sv); }, 2));
        if (resets) ResetRoom();
        // The run without a reset shows that a second is long enough for the burst, which gives
        // the missing puff after a reset its meaning.
        EXPECT_EQ(RunUntil([] { return CountSpawned("DefeatPuff") > 0; }, 1), !resets);
    }
}

TEST_F(CreaturesTest, ASkullRisesThroughALedgeAndBouncesOnItComingDown) {
    std::vector<Tile> ledge;
    for (int column = 4; column < 23; ++column) ledge.push_back({"Ledge", column, 5});
    const Object& skull = StartWith("Skull", ledge, 8);
    ASSERT_TRUE(RunUntil([&] { return VelocityOf(skull).y < 0; }));
    // It starts below the ledge in row 5, so turning downwards above the floor of row 3 proves
    // that it went through.
    EXPECT_GT(skull.Position().y, FloorOf(0, 3).y);
    ASSERT_TRUE(RunUntil([&] { return VelocityOf(skull).y > 0; }));
    // Rising again while still above the ledge's row means that it bounced there and did not fall
    // back through.
    EXPECT_GT(skull.Position().y, FloorOf(0, 5).y);
}

TEST_F(CreaturesTest, AGhostsStunIsNotLengthenedByASecondBlastNorKeptOverAReset) {
    Object& ghost = StartWith("Ghost");
    const auto moves = [&] { return VelocityOf(ghost) != Vec2::ZERO; };
    BlastAt(ghost.Position());
    RunSeconds(2);
    BlastAt(ghost.Position());
    // The stun lasts about 3 s from the first blast: 2 s and 0.9 s are still inside it, another
    // 0.2 s is not. Had the second blast begun it anew, it would last until 5 s.
    EXPECT_FALSE(RunUntil(moves, 0.9f));
    EXPECT_TRUE(RunUntil(moves, 0.2f));

    BlastAt(ghost.Position());
    ResetRoom();
    EXPECT_TRUE(RunUntil(moves, 0.1f));
}

TEST_F(CreaturesTest, AWandererStaysBetweenAWallAndALedge) {
    std::vector<Tile> shelf{{"Wall", 14, 5}};
    for (int column = 10; column <= 14; ++column) shelf.push_back({"Wall", column, 6});
    const Object& wanderer = StartWith("Wanderer", shelf, 5);
    // The shelf begins at column 10 and the wall stands at 14, so these limits are the ledge and
    // the near side of the wall.
    const auto strays = [&] {
        return wanderer.Position().x < FloorOf(10).x || wanderer.Position().x > FloorOf(13.25f).x;
    };
    EXPECT_FALSE(RunUntil(strays, 120));
}

}  // namespace
}  // namespace skarvel
