/*
 * Checks the boss of the den from its first charge to its death and reset. The fixture puts the
 * hero on the ledge that wakes the boss, or forces the boss into its vulnerable state and hits it
 * once dazed, which moves it on by one phase. Walls and gates are read by index, and the timed
 * tests count frames or seconds from such a step.
 */
#include "bosses/mid/midboss.h"

#include "bosses/mid/mid_boss_cage.h"
#include "bosses/mid/mid_boss_spike_ball.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sounds.h"
#include "engine/base/clock.h"
#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "levels/import/map_importer.h"
#include "support/boss_room_test.h"
#include "support/sounds.h"

namespace skarvel {
namespace {

using State = Midboss::STATE;

class Den : public BossRoomTest<Midboss> {
protected:
    Den() : BossRoomTest("jungle/gnarlnut_den.xml") { SpareHero(); }

    /// Onto the left ledge, past the gate and near enough to wake the boss.
    void StepIn() {
        Hero().SetPosition(Flow().GetCurrentLevelPosGlobal() + Vec2{88, -95});
        RunFrames(2);
    }

    void DazeAndHit() {
        // Entering the state does not daze the boss at once, and a hit before the daze is ignored,
        // so the wait has to come between the two.
        TheBoss().ChangeState(State::VULNERABLE);
        ASSERT_TRUE(RunUntil([] { return TheBoss().IsDazed(); }));
        TheBoss().HitByBomb();
    }

    void SkipToLastPhase() {
        while (TheBoss().Phase() < Midboss::LAST_PHASE) DazeAndHit();
        // The hits leave tweens running on the boss. Ended here, they cannot move it during what
        // the test does next.
        Tweens::Kill(TheBoss().Owner());
    }

    // Wall and door 0 are those behind the hero, 1 those of the way on. A gate is shut at a height
    // of 28 and fully raised at 90.
    static bool IsSolid(int wall) { return Scenes::FindAll<MidBossWall>()[wall]->Get<BoxCollider>()->IsEnabled(); }
    static float GateHeight(int door) {
        return Scenes::FindAll<MidBossDoor>()[door]->Owner().FindChild("gate")->LocalPosition().y;
    }
};

TEST(MidbossCharge, StandsThenBacksUpThenReachesFullSpeed) {
    // The values fit a slope of 1/60 a frame while it backs up, counted from frame 25: at 39 that
    // is -14/60, or -0.2333. From frame 55 they climb by 1/40 a frame, 20/40 at frame 75, and stay
    // at 1 from 95 on.
    const std::pair<int, float> factors[]{{24, 0},    {39, -0.2333f}, {40, -0.25f}, {55, 0},
                                          {75, 0.5f}, {95, 1},        {300, 1}};
    for (const auto& [frame, factor] : factors) EXPECT_NEAR(Midboss::ChargeSpeedFactor(frame), factor, 1e-3) << frame;
}

TEST_F(Den, OnlyTheDazedEyeTakesAHitAndOnlyOne) {
    TheBoss().HitByBomb();
    EXPECT_EQ(TheBoss().Phase(), 1);
    DazeAndHit();
    TheBoss().HitByBomb();
    EXPECT_EQ(TheBoss().Phase(), 2);
}

TEST_F(Den, CageShutsBehindTheHeroAndOnlyTheWayOnOpensAfterTheDeath) {
    EXPECT_FALSE(IsSolid(0));
    SkipToLastPhase();
    StepIn();
    RunFrames(29);
    EXPECT_TRUE(IsSolid(0) && IsSolid(1));
    EXPECT_EQ(GateHeight(0), 28);

    // In the last phase this hit kills. The four spike balls and the shut cage last for 7.5
    // seconds more, and then only the second wall gives way.
    DazeAndHit();
    const double diedAt = Clock::Now();
    EXPECT_EQ(CountOf<MidBossSpikeBall>(), 4);
    ASSERT_TRUE(RunUntil([] { return !IsSolid(1); }));
    EXPECT_NEAR(Clock::Now() - diedAt, 7.5, 0.1);
    EXPECT_EQ(CountOf<MidBossSpikeBall>(), 0);
    RunFrames(42);
    EXPECT_TRUE(IsSolid(0));
    EXPECT_EQ(GateHeight(0), 28);
    EXPECT_EQ(GateHeight(1), 90);
}

TEST_F(Den, ADeathLeavesNoTiltAndNoSpikeBallOfTheLastTry) {
    SkipToLastPhase();
    DazeAndHit();
    // Tilted by hand, so that the reset surely has something to undo. The 9 seconds outlast the
    // 7.5 that a death takes, so a death still running would show.
    TheBoss().Owner().SetRotation(20);
    TheBoss().Reset();
    EXPECT_TRUE(TheBoss().m_SpikeBalls.empty());
    RunSeconds(9);
    EXPECT_EQ(TheBoss().Owner().Rotation(), 0);
    EXPECT_TRUE(TheBoss().IsRunning());
    EXPECT_EQ(TheBoss().State(), State::INTRO);
}

TEST_F(Den, AHitTipsItOverAndItRightsItselfWithoutAJerk) {
    DazeAndHit();
    float tilt = 0;
    float largestTilt = 0;
    float largestTurn = 0;
    for (int frame = 0; frame < 3 * Clock::FRAMES_PER_SECOND; ++frame, RunFrames()) {
        // Takes the short way round the circle: from 359 to 1 degrees is a turn of 2, not of 358.
        // Without this, passing zero would look like a jerk.
        const float turn = std::abs(std::remainder(TheBoss().Owner().Rotation() - tilt, 360.0f));
        tilt = TheBoss().Owner().Rotation();
        largestTurn = std::max(largestTurn, turn);
        largestTilt = std::max(largestTilt, std::abs(std::remainder(tilt, 360.0f)));
    }
    EXPECT_GT(largestTilt, 10);
    EXPECT_LT(largestTurn, 4);
    EXPECT_EQ(TheBoss().Owner().Rotation(), 0);
}

TEST_F(Den, ItsCapIsSolidOnlyWhereItIsDrawnOnceTheShellHasShut) {
    const Object& top = *TheBoss().Owner().FindChild("top");
    DazeAndHit();
    EXPECT_EQ(top.LocalPosition().y, 0);
    ASSERT_TRUE(RunUntil([] { return TheBoss().State() == State::SHOOTING; }));
    EXPECT_EQ(top.LocalPosition().y, -28);
}

TEST_F(Den, ItsMusicEndsWithTheTry) {
    const SoundManager& sounds = *SoundManager::Instance();
    const auto playsBossMusic = [&] {
        return sounds.MusicTracks()[SoundManager::THEME_CHANNEL].m_Source->Clip() ==
               sounds.FetchMusic(music::BOSS_LOOP);
    };
    RunSeconds(1);
    StepIn();
    EXPECT_TRUE(playsBossMusic());
    TheBoss().Reset();
    EXPECT_FALSE(playsBossMusic());
}

TEST_F(Den, ADemoEndsDuringTheFirstCharge) {
    Flow().m_Importer->m_DemoMode = true;
    StepIn();
    // At 5.9 seconds the demo must still run and at 6.1 it must be over, which pins its end to
    // about 6 seconds after the hero steps in.
    RunSeconds(3.5f + 2.4f);
    EXPECT_TRUE(TheBoss().IsRunning());
    RunSeconds(0.2f);
    EXPECT_FALSE(TheBoss().IsRunning() || Flow().m_Player->IsActive());
    EXPECT_TRUE(RunUntil([] { return Scenes::Active() == "MainMenu"; }));
}

TEST_F(Den, TheSoundOfItsSpinEndsWithTheTry) {
    StepIn();
    ASSERT_TRUE(RunUntil([] { return CountPlaying("shellspin") == 1; }));
    TheBoss().Reset();
    EXPECT_EQ(CountPlaying("shellspin"), 0);
}

}  // namespace
}  // namespace skarvel
