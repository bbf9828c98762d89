/*
 * Plays the hero in the arena through keys, messages and trigger zones, then checks where its feet
 * and bombs end up, in units from where it first stood. Input is read while a frame runs, so a key
 * has to be set before the frames that should see it. Several expected numbers rest on two
 * measures: a bomb adds 16 units of height, and a held direction moves the hero 1.5 units a step.
 */
#include "core/bus/messenger.h"
#include "core/physics_layers.h"
#include "core/spawning/spawn_once.h"
#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "levels/flow/level_start.h"
#include "support/arena_test.h"
#include "support/sounds.h"

namespace skarvel {
namespace {

using namespace std::literals;
using HeroTest = ArenaTest;

TEST_F(HeroTest, AKeyActsOnTheVeryNextStep) {
    SetKey(Key::RIGHT, true);
    RunFrames(2);
    // A step shows one frame after its key is read: two held frames have moved the hero by 1.5 so
    // far, and the other 1.5 arrives during Press, after the key is up.
    EXPECT_NEAR(Feet().x, 1.5f, 0.01f);
    SetKey(Key::RIGHT, false);
    Press();
    EXPECT_NEAR(Feet().x, 3, 0.01f);
    EXPECT_GT(Feet().y, 16);
}

TEST_F(HeroTest, TwentyBombsStandStraightAndTheHeroNeitherSinksNorJitters) {
    for (int laid = 1; laid <= 20; ++laid) {
        // Checked before each press, so the message may not come before the twentieth bomb, and
        // the count after the loop shows that it comes just once.
        EXPECT_EQ(CountLogged("20_ACTIVE_BOMBS"), 0);
        Press();
        for (int frame = 0; frame < 4; ++frame) {
            RunFrames();
            EXPECT_GT(Feet().y, laid * 16 - 0.3f);
        }
    }
    EXPECT_EQ(CountLogged("20_ACTIVE_BOMBS"), 1);
    RunFrames(5);
    const Vec2 top = Feet();
    RunFrames(15);
    EXPECT_LT(Distance(Feet(), top), 0.1f);
    // A bomb on the floor has its position 1 unit up, so the stack stands at 1, 17, 33 and so on.
    float height = 1;
    for (const Bomb* bomb : Bombs()) {
        EXPECT_LT(Distance(Place(*bomb), {0, height}), 0.02f);
        height += 16;
    }
}

TEST_F(HeroTest, ANewBombGoesStraightOnTheStackWhereverTheHeroStands) {
    Lay(1);
    Walk(Key::RIGHT, 6);
    Lay(1);
    EXPECT_NEAR(Place(*Bombs()[1]).x, 0, 0.01f);
    EXPECT_NEAR(Feet().x, 9, 0.01f);
}

TEST_F(HeroTest, ItStepsOffAStackOntoALedgeWithoutAHop) {
    Block({{20, 0}, {100, 48}});
    Lay(3);
    SetKey(Key::RIGHT, true);
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        EXPECT_NEAR(Feet().y, 48, 0.9f);
    }
    // Thirty held frames give 45 units, less the step that has yet to show: 43.5. Losing even one
    // step at the ledge's edge would fail this.
    EXPECT_GT(Feet().x, 42);
}

TEST_F(HeroTest, ALowCeilingOrANarrowShaftBumpsItsHead) {
    const std::vector<Rect> CEILINGS[] = {{{{-40, 41}, {40, 57}}}, {{{-40, 32}, {-8, 48}}, {{8, 32}, {40, 48}}}};
    for (const std::vector<Rect>& ceiling : CEILINGS) {
        std::vector<Object*> blocks;
        for (const Rect& block : ceiling) blocks.push_back(&Block(block));
        Press();
        RunFrames(2);
        EXPECT_TRUE(Hero().Owner().FindChild("sprite")->Get<Animator>()->IsIn("HeadBounce"sv)) << "a refused lay shows";
        EXPECT_EQ(CountPlaying("HeadBump"), 1) << "and sounds";
        RunSeconds(1);
        EXPECT_TRUE(Bombs().empty());
        EXPECT_EQ(CountPlaying("HeadBump"), 0);
        // Clears the room so that the next ceiling is tested alone.
        for (Object* block : blocks) block->Destroy();
    }
}

TEST_F(HeroTest, ItSlipsPastACornerAndTheNextBombDodgesItToo) {
    Block({{1, 32}, {81, 64}});
    Lay(1);
    // The block's left edge is at x 1, above the hero's right side. Rising beside it leaves the
    // hero 10 units clear of that edge, at -9, and the second bomb 12 units clear, at -11.
    EXPECT_NEAR(Feet().x, -9, 0.3f);
    EXPECT_NEAR(Feet().y, 15.8f, 0.3f);
    Lay(2);
    EXPECT_NEAR(Place(*Bombs()[1]).x, -11, 0.01f);
    EXPECT_NEAR(Feet().y, 47.8f, 0.3f);
}

TEST_F(HeroTest, ARefusedPressIsDiscardedAndABlockHoldsForOneStep) {
    const std::function<void()> REFUSALS[] = {
        [&] { Hero().m_CanLay = false; },
        [&] {
            // Puts the hero in the air and falling, where it has no ground to lay a bomb on.
            Hero().SetPosition(Hero().Position() + Vec2{0, 20}), Hero().m_RigidBody->SetVelocity({0, -9});
        },
        [&] { Messenger<>::Broadcast("PanPause"); },
        [&] { Messenger<>::Broadcast("PausePressed"), Messenger<>::Broadcast("PausePressed"); },
    };
    for (const auto& refuse : REFUSALS) {
        // The key goes down one frame before the refusal, so the press is already read when the
        // block comes. It must be dropped, not kept until the block ends.
        SetKey(Key::SPACE, true);
        RunFrames();
        refuse();
        SetKey(Key::SPACE, false);
        RunFrames();
        Messenger<>::Broadcast("PanResume");
        RunSeconds(0.5f);
        EXPECT_TRUE(Bombs().empty());
    }
    // The test never sets m_CanLay back to true, so this lay also shows that the block lapses by
    // itself.
    Lay(1);
    EXPECT_EQ(Bombs().size(), 1u);
}

TEST_F(HeroTest, TurningBackInTheAirKicksTheTopOfAStack) {
    Lay(4);
    // Taken before the walk, because a kick moves bombs and a later list, sorted by height, could
    // have another order.
    const std::vector<Bomb*> stack = Bombs();
    Walk(Key::LEFT, 16);
    Walk(Key::RIGHT, 12);
    EXPECT_TRUE(stack[3]->Kicked());
    EXPECT_FALSE(stack[0]->Kicked());
    EXPECT_FALSE(IsDead());
}

TEST_F(HeroTest, AKickDoesNotEndAPauseThatFollowsIt) {
    const Bomb& bomb = PlaceBomb({30, 1});
    SetKey(Key::RIGHT, true);
    ASSERT_TRUE(RunUntil([&] { return bomb.Kicked(); }, 1));
    Messenger<>::Broadcast("PausePressed");
    RunSeconds(0.5f);
    EXPECT_EQ(Clock::Scale(), 0);
}

TEST_F(HeroTest, OnlyABlastWithinRangeKills) {
    const Vec2 middle = Hero().Position() + Player::CENTER_OFFSET;
    Hero().ExplodeResponse(middle + Vec2{22, 0});
    EXPECT_FALSE(IsDead());
    // The range is exclusive: at exactly 22 units the hero lives, at 21.9 it dies.
    Hero().ExplodeResponse(middle + Vec2{21.9f, 0});
    EXPECT_TRUE(IsDead());
}

TEST_F(HeroTest, LandingOnAStompTriggerBouncesButStandingInOneKills) {
    Object& head = Zone(layers::STOMP, {{-8, 20}, {8, 26}});
    Hero().SetPosition(Hero().Position() + Vec2{0, 40});
    ASSERT_TRUE(RunUntil([&] { return Hero().m_RigidBody->Velocity().y > 100; }, 1));
    // Without this the hero would come down on the trigger again and keep bouncing instead of
    // landing.
    head.Destroy();
    ASSERT_TRUE(RunUntil([&] { return Feet().y > 70; }, 1));
    RunSeconds(1.5f);
    EXPECT_EQ(Hero().m_RigidBody->GravityScale(), 10);
    Zone(layers::STOMP, {{-8, -4}, {8, 6}});
    RunFrames(2);
    EXPECT_TRUE(IsDead());
}

TEST_F(HeroTest, APipeSheltersItFromSpikesButNotFromAnEnemyOverhead) {
    Messenger<>::Broadcast("AutoUp");
    Zone(layers::SPIKES, {{-8, 30}, {8, 36}});
    Zone(layers::ENEMY, {{-8, 80}, {8, 96}});
    ASSERT_TRUE(RunUntil([&] { return IsDead(); }, 1));
    // The spikes end at 36 and the enemy begins at 80, so a death above 50 means that the spikes
    // were passed unharmed.
    EXPECT_GT(Player::LastPosition().y - m_Origin.y, 50);
}

TEST_F(HeroTest, ARespawnTakesNoInputUntilItEnds) {
    Hero().Respawn();
    SetKey(Key::RIGHT, true);
    Press();
    RunSeconds(2.45f);
    EXPECT_TRUE(Hero().IsRespawning());
    EXPECT_NEAR(Feet().x, 0, 0.01f);
    RunSeconds(0.3f);
    EXPECT_GT(Feet().x, 5);
    EXPECT_TRUE(Bombs().empty());
}

TEST_F(HeroTest, ARespawnWithoutItsElixirTrailStillHatches) {
    for (SpawnOnce* spawner : Hero().Owner().GetAll<SpawnOnce>())
        if (spawner->m_Prefab.Name() == "ElixirTrail") spawner->Remove();
    Hero().Respawn();
    EXPECT_TRUE(RunUntil([] { return !Hero().IsRespawning(); }, 4));
    // Takes the expected error out of the fixture's list, which would otherwise fail the test at
    // its end.
    EXPECT_TRUE(TakeError("is missing an elixir trail spawner"));
}

}  // namespace
}  // namespace skarvel
