/*
 * Plays the last boss's fight in its hall and checks its attacks, gems, minions, music, resets and
 * the way to the ending. Whole fights go through the fixture: the start box is hit, gems are
 * broken until the boss is stunned, a blast on the head lands the hit, and firing begins again.
 * Tests of a single part call the boss's attack or spawn pattern directly instead. Many then let
 * seconds pass, so that anything left over from a fight that was called off would have time to
 * show itself.
 */
#include "bosses/final/boss_bomb.h"
#include "bosses/final/boss_controller.h"
#include "bosses/final/boss_egg.h"
#include "bosses/final/boss_head.h"
#include "bosses/final/boss_lava_ball.h"
#include "bosses/final/boss_spawn_point.h"
#include "bosses/final/boss_weak_point.h"
#include "core/bus/messenger.h"
#include "core/pool/simple_pool.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sounds.h"
#include "core/spawning/debris_arc.h"
#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/text.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/pause_menu.h"
#include "objects/motion/sine_motion.h"
#include "player/bomb.h"
#include "support/boss_room_test.h"
#include "support/notebook.h"

namespace skarvel {
namespace {

using namespace std::literals;

using Phase = BossController::EPHASE;

class Hall : public BossRoomTest<BossController> {
protected:
    // Notebook has to be known as a component type before any object described in text can carry
    // one, as the markers of the blast test do. Tests that put the hero at risk around the last
    // hit clear m_IsTeleporting first.
    Hall() : BossRoomTest("forge/furnace_hall.xml") {
        SpareHero();
        ComponentTypes::Add<Notebook>();
    }

    static BossHead& Head() { return *TheBoss().Owner().GetAtOrBelow<BossHead>(); }
    static float Light() { return TheBoss().Owner().FindChild("hall")->Get<SpriteRenderer>()->color.r; }
    // Sends the message of a blast straight to the target, with the target's own place as the
    // centre, so no bomb and no fuse is needed.
    static void Blast(Component& target) { target.Owner().SendUp("ExplodeResponse", target.Position()); }

    // A snapshot in the order of the search. Gems that hide or move later stay in the vector, so a
    // test that follows certain gems picks them once and keeps them.
    static std::vector<BossWeakPoint*> ShownGems() {
        std::vector<BossWeakPoint*> shown;
        std::ranges::copy_if(Scenes::FindAll<BossWeakPoint>(), std::back_inserter(shown), &BossWeakPoint::IsShown);
        return shown;
    }

    static Bomb& LayBombAt(Vec2 place) {
        Object& bomb = SimplePool::Spawn(Template::Named("Bomb"), place);
        bomb.SetParent(Flow().m_Pool);
        bomb.Get<Bomb>()->StartBombTimer();
        return *bomb.Get<Bomb>();
    }

    void AwaitPhase(Phase phase) {
        // ASSERT_TRUE leaves only this helper, so the calling test goes on after a wait that
        // failed. The frames run afterwards let the new phase take hold before the caller looks at
        // it.
        ASSERT_TRUE(RunUntil([phase] { return TheBoss().Phase() == phase; }));
        RunFrames();
    }

    void Begin() {
        TheBoss().HitStartBox();
        AwaitPhase(Phase::FIRING);
    }

    /// Gives how many gems that took.
    int Stun() {
        // Needs a fight under way: gems hit while the boss is OFF do not change its phase, and
        // this loop ends only at STUNNED. The phase changes within the hit itself, but the head
        // can be hurt only later, hence the wait.
        int gems = 0;
        for (; TheBoss().Phase() != Phase::STUNNED; ++gems) TheBoss().WeakPointHit(nullptr);
        EXPECT_TRUE(RunUntil([] { return Head().IsKillable(); }));
        return gems;
    }

    void HitHeadAndFightOn() {
        Blast(Head());
        AwaitPhase(Phase::FIRING);
    }

    void StunForTheLastTime() {
        // The stuns take 3, 4 and 5 gems. The first two are each followed by a hit, and the third
        // ends the loop before one, so this returns with two hits taken and the head open to the
        // last.
        Begin();
        while (Stun() < 5) HitHeadAndFightOn();
    }

    /// By a shot at its feet and by whatever else would kill it, and then sees that the win and the ending still come.
    void StrikeTheHeroAfterTheLastHit(float seconds) {
        StunForTheLastTime();
        // Comes after the long way to the last stun, so the hero is at risk only from here on, and
        // before the blast, so that nothing but the landed hit can be what keeps the hero alive.
        Hero().m_IsTeleporting = false;
        Blast(Head());
        RunSeconds(seconds);
        SimplePool::Spawn(Template::Named("CindermothSlag"), Hero().Position()).Get<BossBomb>()->Explode();
        Hero().Die();
        RunSeconds(8);
        EXPECT_EQ(CountLogged("PLAYER DIED"), 0);
        EXPECT_NE(SaveManager::GetString(prefs::PROGRESS).find("R3G4-2"), std::string::npos);
        EXPECT_TRUE(RunUntil([] { return Scenes::Active() == "Ending"; }, 4));
    }
};

TEST_F(Hall, EachStunTakesOneMoreGemAndAllowsOneHit) {
    Begin();
    for (int hits = 0; hits < 2; ++hits) {
        EXPECT_EQ(Stun(), 3 + hits);
        // HitHeadAndFightOn blasts the head again, so it takes two blasts in one stun, and the
        // count below may still rise by one only.
        Blast(Head());
        HitHeadAndFightOn();
        EXPECT_EQ(TheBoss().HitsTaken(), hits + 1);
    }
    EXPECT_EQ(Stun(), 5);
}

TEST_F(Hall, NoAttackComesTwiceInARowAndTheLaserOnlyAfterAHit) {
    Begin();
    for (int round = 0; round < 6; ++round) {
        // Without a hit the laser, AttackPattern3, stays out. That leaves two attacks, and as none
        // may follow itself, they have to take turns through all six rounds.
        const BossController::Attack last = TheBoss().LastAttack();
        EXPECT_TRUE(last == &BossController::AttackPattern1 || last == &BossController::AttackPattern2);
        // The boss is already firing here. Waiting for FIRING alone could be met by the attack
        // just looked at, so the pause between two attacks has to be seen first.
        AwaitPhase(Phase::IDLE);
        AwaitPhase(Phase::FIRING);
        EXPECT_TRUE(TheBoss().LastAttack() != last);
    }
}

TEST_F(Hall, ArcVolleyFansOutEvenlyFromOneSideToTheOther) {
    TheBoss().AttackPattern1();
    std::vector<long> degrees;
    for (int frame = 0; frame < 300; ++frame, RunFrames()) {
        for (const BossBomb* shot : Scenes::FindAll<BossBomb>()) {
            const Vec2 velocity = shot->Get<Body>()->Velocity();
            // A shot is taken for new while it rises at its launch speed of 130. Once its speed
            // has changed it is passed over, which keeps a shot that lives for many frames from
            // being listed again.
            const bool isNew = std::abs(velocity.Length() - 130) < 0.01f && velocity.y > 0;
            if (isNew) degrees.push_back(std::lround(2 * Degrees(std::atan2(velocity.y, velocity.x))));
        }
    }
    // The volley may start from either side, so a falling list is turned round. Sorting it would
    // hide shots fired out of order. The angles are 45, 67.5, 90, 112.5 and 135 degrees, and 67.5
    // doubled gives the whole number 135.
    if (degrees.front() > degrees.back()) std::ranges::reverse(degrees);
    EXPECT_EQ(degrees, (std::vector<long>{90, 135, 180, 225, 270}));  // Doubled, to be whole.
}

TEST_F(Hall, AGemNeedsASecondBlastAfterOpeningAndOtherwiseMoves) {
    TheBoss().VulernabiltyPattern1();
    RunSeconds(2);
    BossWeakPoint& left = *ShownGems()[0];
    BossWeakPoint& broken = *ShownGems()[1];
    const Vec2 firstPlace = left.Position();
    // The left gem gets one blast and the other two at once. The second of these comes too soon
    // after the opening to break it; the blast 1.1 seconds later does.
    for (BossWeakPoint* gem : {&left, &broken, &broken}) Blast(*gem);
    EXPECT_TRUE(broken.IsShown() && broken.IsOpen());
    RunSeconds(1.1f);
    Blast(broken);
    EXPECT_FALSE(broken.IsShown());

    // The gem is still showing, so it must be seen to hide before its return means anything. It
    // comes back closed and in another place, while the broken one stays away.
    ASSERT_TRUE(RunUntil([&] { return !left.IsShown(); }));
    ASSERT_TRUE(RunUntil([&] { return left.IsShown(); }));
    EXPECT_FALSE(left.IsOpen() || broken.IsShown());
    EXPECT_GT(Distance(left.Position(), firstPlace), 4);
}

TEST_F(Hall, AGemHidesByTheBlastsItHasTakenAndStandsStillForACountItCannotHave) {
    // Counts 0 to 2 each have an animation of their own. Both 3 and -1 lie outside that range,
    // fall back to Idle and log a line each, which makes the 2 expected below.
    const std::pair<int, StateName> cases[]{{0, "Base Layer.Close1"},
                                            {1, "Base Layer.Close2"},
                                            {2, "Base Layer.WeakBreak"},
                                            {3, "Base Layer.Idle"},
                                            {-1, "Base Layer.Idle"}};
    for (const auto& [hits, anim] : cases) EXPECT_EQ(BossWeakPoint::HidingAnimation(hits), anim) << hits;
    EXPECT_EQ(CountLogged("which no way of hiding is drawn for"), 2);
}

TEST_F(Hall, AGemBrokenWhileTheWaveIsShowingDoesNotShortenIt) {
    TheBoss().VulernabiltyPattern1();
    // Two frames are too few for the whole wave to show, so the hit falls in the middle of it. All
    // three gems must still come.
    RunFrames(2);
    TheBoss().WeakPointHit(nullptr);
    RunSeconds(2);
    EXPECT_EQ(ShownGems().size(), 3u);
}

TEST_F(Hall, MinionsKeepToTheirAllowanceAndStopShortOfABomb) {
    // Five calls bring three minions, so the allowance holds across calls and not just within one.
    for (int call = 0; call < 5; ++call) TheBoss().SpawnPattern1(1);
    RunSeconds(2.2f);
    ASSERT_EQ(CountOf<BossEgg>(), 3);
    // Two minions are left. Called with 2 the pattern adds none, and called with 1 it adds one, so
    // the larger argument gives the smaller allowance.
    Blast(*Scenes::FindAll<BossEgg>()[2]);
    TheBoss().SpawnPattern1(2);
    EXPECT_EQ(CountOf<BossSpawnPoint>(), 0);
    TheBoss().SpawnPattern1(1);
    EXPECT_EQ(CountOf<BossSpawnPoint>(), 1);

    BossEgg& minion = *Scenes::Find<BossEgg>();
    // The minion starts 90 to the right of the hero with the bomb between them at 40. Still being
    // beyond 80 means that it came less than 10 closer.
    minion.SetPosition(Hero().Position() + Vec2{90, 7});
    LayBombAt(Hero().Position() + Vec2{40, 1});
    RunSeconds(2.2f);
    EXPECT_GT(minion.Position().x - Hero().Position().x, 80);
}

TEST_F(Hall, AMinionTakesABarrelInItsWayForNoBomb) {
    TheBoss().SpawnPattern1(1);
    RunSeconds(2.2f);
    BossEgg& minion = *Scenes::Find<BossEgg>();
    minion.SetPosition(Hero().Position() + Vec2{90, 7});
    // Stands between the two much as the bomb did in the test before, but here the minion has to
    // come at least 20 closer in the same time.
    Template::Named("Barrel").Instantiate(Hero().Position() + Vec2{32, 17});
    RunSeconds(2.2f);
    EXPECT_LT(minion.Position().x - Hero().Position().x, 70);
}

TEST_F(Hall, ADeathJustAfterAHitLeavesNothingOfThatFight) {
    Begin();
    Stun();
    Blast(Head());
    DieAndComeBack();
    // Long enough for minions or shots that the old fight had still to send to turn up. The head
    // must also be back in its first stage and at its place of rest.
    RunSeconds(6);
    EXPECT_EQ(CountOf<BossEgg>() + CountOf<BossSpawnPoint>() + CountOf<BossBomb>(), 0);
    EXPECT_TRUE(Head().m_Anim->IsIn("Straight1"sv));
    EXPECT_EQ(Head().Owner().LocalPosition(), (Vec2{0, -36}));
}

TEST_F(Hall, ADeathDuringTheIntroLeavesTheHallDark) {
    TheBoss().HitStartBox();
    RunSeconds(1);
    DieAndComeBack();
    // Outlasts what was left of the intro, so a fade that outlived the death would have lit the
    // hall by now.
    RunSeconds(9);
    EXPECT_EQ(Light(), 0);
}

TEST_F(Hall, AfterTheLastHitTheHeadKeepsToItsLastStage) {
    StunForTheLastTime();
    Blast(Head());
    // The stage is added to the name asked for: an untouched boss plays Straight1. Three hits
    // would count up to a fourth stage, and the head has to stay at the third.
    Head().PlayAnimation(BossHead::STRAIGHT_ANIM);
    EXPECT_TRUE(Head().m_Anim->IsIn("Straight3"sv));
}

TEST_F(Hall, AShotGoesOffOnceAndItsBlastSetsOffABombButSparesTheBoss) {
    // Describes an object that writes "struck" into its notebook when a blast reaches it. The
    // braces doubled in the text come out single, and the lone pair takes the tag line or nothing.
    // Both markers stand 6 from the shot, so the tag alone can make the difference.
    const auto marker = [](std::string_view tag) {
        return fmt::format(R"(Marker:
          {}
          components:
            BoxCollider: {{size: [4, 4], trigger: true}}
            ChainBreak: {{m_DoNotChain: true, m_ChainBeginEvent: [Notebook.Note struck]}}
            Notebook: {{}})",
                           tag);
    };
    const Vec2 place = Hero().Position() + Vec2{70, 30};
    const Object& boss = Make(marker("tag: Boss"), place + Vec2{6, 0});
    const Object& other = Make(marker(""), place + Vec2{-6, 0});
    const Bomb& bomb = LayBombAt(place + Vec2{0, -12});
    BossBomb& shot = *SimplePool::Spawn(Template::Named("CindermothSlag"), place).Get<BossBomb>();
    // Compared with the count before, so debris already in the hall does not matter. The second
    // Explode must add none.
    const int effectsBefore = CountOf<DebrisArc>();
    shot.Explode();
    shot.Explode();
    EXPECT_EQ(CountOf<DebrisArc>(), effectsBefore + 1);
    EXPECT_FALSE(shot.IsRunning());
    EXPECT_EQ(NotesOf(other), "struck");
    EXPECT_EQ(NotesOf(boss), "");
    EXPECT_TRUE(bomb.Triggered());
}

TEST_F(Hall, NeitherAPauseNorALitBombKeepsTheEndingFromPlaying) {
    StunForTheLastTime();
    Hero().m_IsTeleporting = false;
    LayBombAt(Hero().Position() + Vec2{19, 1});
    Blast(Head());
    RunSeconds(8);
    EXPECT_EQ(CountLogged("PLAYER DIED"), 0);
    EXPECT_NE(SaveManager::GetString(prefs::PROGRESS).find("R3G4-2"), std::string::npos);
    // Nothing here lifts the pause again, so the change of scene has to come in spite of it and
    // set the clock back to full speed.
    Flow().ForcePause();
    ASSERT_TRUE(RunUntil([] { return Scenes::Active() == "Ending"; }, 4));
    EXPECT_EQ(Clock::Scale(), 1);
}

// Leaving, reloading or jumping would call off the ending that the win has been saved for.
TEST_F(Hall, WhileItDiesThePausePanelOffersOnlyToResume) {
    StunForTheLastTime();
    Hero().m_IsTeleporting = false;
    Blast(Head());
    RunSeconds(1);
    Flow().ForcePause();
    RunFrames(2);
    Menu& panel = *Scenes::Find<PauseMenu>()->Owner().GetAtOrAbove<Menu>();
    // Each way out is selected as a player would do it. The row has to be drawn in grey, and
    // acting on it must leave the panel in control and the game paused.
    for (const char* wayOut : {"rows/reload", "rows/quit"}) {
        const auto item =
            std::ranges::find_if(panel.m_Items, [&](const Object* row) { return row->Path().ends_with(wayOut); });
        ASSERT_NE(item, panel.m_Items.end());
        panel.m_CurrentSelectionIndex = static_cast<int>(item - panel.m_Items.begin());
        panel.UpdateSelection(false);
        EXPECT_EQ((*item)->GetAtOrBelow<Text>()->color, (Color{0.42f, 0.44f, 0.5f, 0.8f})) << wayOut;
        panel.DoAction();
        RunSeconds(1);
        EXPECT_TRUE(panel.m_ControlActive && Flow().m_IsPaused) << wayOut;
    }
    // The same ways out once more, past the panel: by the messages and by a direct jump. Refusing
    // them in the menu alone would not be enough. The three hits still counted show that the boss
    // was not reset either.
    for (const char* event : {"ReloadRoom", "GoToMainMenu"}) Messenger<>::Broadcast(event);
    Flow().JumpToLevel("R1G1", "jungle");
    RunSeconds(1);
    EXPECT_TRUE(Flow().m_IsPaused && Scenes::Active() == "InGame");
    EXPECT_EQ(TheBoss().HitsTaken(), 3);

    Flow().PausePressed();
    ASSERT_TRUE(RunUntil([] { return Scenes::Active() == "Ending"; }, 12));
}

TEST_F(Hall, AHeroWhoDiesBeforeTheLastHitLandsFightsAgain) {
    StunForTheLastTime();
    Hero().m_IsTeleporting = false;
    // The death comes first, and that order decides: the blast that follows wins nothing, and the
    // hero returns to a boss with no hits taken.
    Hero().Die();
    Blast(Head());
    ASSERT_TRUE(RunUntil([] { return !Flow().m_IsPlayerDead; }));
    RunSeconds(12);
    EXPECT_EQ(Scenes::Active(), "InGame");
    EXPECT_EQ(TheBoss().HitsTaken(), 0);
}

// While it reels from the hit, and while its head moves to die, shots and minions may still fly: none of them counts.
TEST_F(Hall, OnceTheLastHitHasLandedNothingKillsTheHeroWhileTheBossReels) {
    StrikeTheHeroAfterTheLastHit(0.1f);
}

TEST_F(Hall, OnceTheLastHitHasLandedNothingKillsTheHeroWhileTheHeadMoves) {
    StrikeTheHeroAfterTheLastHit(1.5f);
}

// The player chose to leave before the hit landed, and no ending follows. Still bound for one, the next game would
// have a hero that cannot die, and a pause panel and pads that lead nowhere.
TEST_F(Hall, ALastHitWhileTheGameLeavesForTheTitleBindsNothingAfterIt) {
    StunForTheLastTime();
    Messenger<>::Broadcast("GoToMainMenu");
    RunFrames();
    Blast(Head());
    // The hit does count, so the check below is about a hit that landed and still bound nothing,
    // not about one that was refused.
    ASSERT_EQ(TheBoss().HitsTaken(), 3);
    ASSERT_TRUE(RunUntil([] { return Scenes::Active() == "MainMenu"; }, 4));
    EXPECT_FALSE(Flow().m_BoundForEnding);
}

TEST_F(Hall, ABoundLavaBallWarnsAfterItsWaitAndLeapsOnce) {
    // The curve times 40 puts the ball at 40 after half a second and back at 0 after one. The
    // warning, which waits 0.25 seconds, is silent at first and plays by the half second. At 1.5
    // seconds the ball is still at 0, so it did not leap again.
    Object& ball = Make(R"(Ball:
      components:
        MoveByCurve: {m_PlayOnAwake: false, m_Axis: [0, 1], m_Multiplier: 40, m_Curve: {0: 0, 0.5: 1, 1: 0}}
        ParticleSystem: {frames: effects/dot, rate: 5, duration: 0}
        BossLavaBall: {m_CurveMovement: ., m_WarningParticles: ., m_WarningWait: 0.25})");
    ball.Send("Warning");
    ball.Send("Fire");
    EXPECT_FALSE(ball.Get<ParticleSystem>()->IsPlaying());
    RunSeconds(0.5f);
    EXPECT_TRUE(ball.Get<ParticleSystem>()->IsPlaying());
    EXPECT_NEAR(ball.Position().y, 40, 2);
    RunSeconds(1);
    EXPECT_NEAR(ball.Position().y, 0, 2);
}

TEST_F(Hall, ItsMusicJoinsTheThemeInStepAndEndsWithTheTry) {
    const SoundManager& sounds = *SoundManager::Instance();
    const AudioSource& theme = *sounds.MusicTracks()[SoundManager::THEME_CHANNEL].m_Source;
    const AudioSource& added = *sounds.MusicTracks()[SoundManager::ADDED_CHANNEL].m_Source;
    // Lets the theme get well away from its start, or a loop that simply began at zero would seem
    // to be in step.
    RunSeconds(3);
    Begin();
    EXPECT_TRUE(added.Clip() == sounds.FetchMusic(music::BOSS_LOOP));
    EXPECT_GT(theme.volume, 0.9f);
    // The loop's place is the theme's place, wrapped to the loop's length: with a theme at 10
    // seconds and a loop of 4, it would be at 2.
    EXPECT_NEAR(added.PlayedSeconds(), std::fmod(theme.PlayedSeconds(), added.Clip().Seconds()), 0.001f);
    TheBoss().Reset();
    EXPECT_FALSE(added.Clip() == sounds.FetchMusic(music::BOSS_LOOP));
}

// The hit cuts the stun short before the head rises, and with it the start of the bobbing: only a laser sweep, which
// holds the head still and then lets it go, starts it again.
TEST_F(Hall, AfterAHitTheHeadHoldsStillUntilTheNextLaserSweep) {
    const auto isBobbing = [] { return Head().Get<SineMovement>()->IsEnabled(); };
    Begin();
    EXPECT_TRUE(isBobbing());
    Stun();
    Blast(Head());
    AwaitPhase(Phase::FIRING);
    EXPECT_FALSE(isBobbing());
    TheBoss().AttackPattern3();
    RunSeconds(2);
    EXPECT_TRUE(isBobbing());
}

TEST_F(Hall, AResetTakesTheBeamAndTheShotsAwayAndALateGemStartsNothing) {
    const auto hasBeam = [] {
        return std::ranges::any_of(Scenes::FindAll<SpriteRenderer>(), [](const SpriteRenderer* sprite) {
            return sprite->IsRunning() && sprite->Owner().Path().find("CindermothBeam (") != std::string::npos;
        });
    };
    TheBoss().AttackPattern1();
    ASSERT_TRUE(RunUntil([] { return CountOf<BossBomb>() > 0; }));
    TheBoss().AttackPattern3();
    ASSERT_TRUE(hasBeam());
    TheBoss().Reset();
    EXPECT_FALSE(hasBeam());
    EXPECT_EQ(CountOf<BossBomb>(), 0);

    // Three gems are what the first stun of a fight takes. After a reset the same number must
    // leave the boss OFF.
    for (int gem = 0; gem < 3; ++gem) TheBoss().WeakPointHit(nullptr);
    EXPECT_EQ(TheBoss().Phase(), Phase::OFF);
}

TEST_F(Hall, TheBeamSwellsOutOfAHairlineAndShrinksToAFinerOne) {
    TheBoss().AttackPattern3();
    const auto sprites = Scenes::FindAll<SpriteRenderer>();
    const auto found = std::ranges::find_if(sprites, [](const SpriteRenderer* sprite) {
        return sprite->Owner().Path().find("CindermothBeam (") != std::string::npos;
    });
    ASSERT_NE(found, sprites.end());
    // Held from the start, because its scale is read once more after it has gone inactive. It
    // opens at a height of 0.001 and must end at 0.0001.
    const Ref<Object> beam = &(*found)->Owner();
    EXPECT_FLOAT_EQ(beam->LocalScale().y, 0.001f);
    ASSERT_TRUE(RunUntil([&] { return !beam->IsActive(); }, 3));
    EXPECT_FLOAT_EQ(beam->LocalScale().y, 0.0001f);
}

TEST_F(Hall, AMinionPutBackWhileItHatchesStaysInItsEgg) {
    BossEgg& minion = *Template::Named("CinderlingEgg").Instantiate().Get<BossEgg>();
    minion.PlayDropSpawnSequence();
    // No frame passes since the sequence began, so the hatching is surely unfinished when the
    // reset comes.
    minion.Reset();
    RunSeconds(2);
    EXPECT_FALSE(minion.IsFlying());
}

TEST_F(Hall, AResetBetweenTheLastHitAndTheDeathGivesTheControlsBack) {
    StunForTheLastTime();
    Blast(Head());
    RunSeconds(1);
    EXPECT_FALSE(Input::ActionsEnabled());
    // The controls are off since the hit, and the death that would lead on to the ending has not
    // come yet. The reset must call that off as well, so no ending follows in the next 12 seconds.
    TheBoss().Reset();
    RunSeconds(12);
    EXPECT_TRUE(Input::ActionsEnabled());
    EXPECT_EQ(Scenes::Active(), "InGame");
}

}  // namespace
}  // namespace skarvel
