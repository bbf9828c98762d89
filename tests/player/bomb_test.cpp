/*
 * Places, stacks, kicks and blasts bombs in the arena and checks when and where they go off.
 * Explodes() runs the game until a bomb stops running and then asks the Bomb class which one it
 * holds as the current explosion, so a bomb that merely vanished doesn't pass. Stacked bombs lie
 * 16 apart, the lowest at a height of 1. Where something else has to set a bomb off, the waits are
 * kept shorter than the fuse of about 2.5 seconds.
 */
#include "core/bus/messenger.h"
#include "core/physics_layers.h"
#include "core/sorting_layers.h"
#include "engine/base/clock.h"
#include "engine/data/data_error.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "levels/rooms/reset.h"
#include "player/kick_barrel.h"
#include "support/arena_test.h"

namespace skarvel {
namespace {

class BombTest : public ArenaTest {
protected:
    std::vector<Bomb*> PlaceStack(float x, int count) {
        std::vector<Bomb*> stack;
        for (int level = 0; level < count; ++level) stack.push_back(&PlaceBomb({x, 1.0f + 16 * level}));
        return stack;
    }

    bool Explodes(const Bomb& bomb, float withinSeconds) {
        return RunUntil([&] { return !bomb.IsRunning(); }, withinSeconds) && Bomb::CurrentBombExploding() == &bomb;
    }

    static bool ShowsWarning() { return Scenes::FindByName("Warning") != nullptr; }
};

TEST_F(BombTest, AnExplosionWithoutItsWarningIsRefusedAsTheBombLoads) {
    // Stays empty when nothing is thrown, which then fails the comparison below.
    std::string error;
    try {
        Make("B: {base: Bomb, components: {Bomb: {m_ExplodeEffect: Hint}}}");
    } catch (const DataError& thrown) {
        error = thrown.what();
    }
    EXPECT_EQ(error, "text:1: the template 'Hint' lacks 'Warning'");
}

TEST_F(BombTest, AStackOfTwentyHangsInPlaceAndGoesOffFromTheBottomUp) {
    const std::vector<Bomb*> stack = PlaceStack(80, 20);
    RunFrames(5);
    const int chainBefore = Bomb::CurrentBombId();
    const double start = Clock::Now();
    stack[0]->Owner().Send("ExplodeResponse", Vec2{});
    for (int level = 0; level < 20; ++level) {
        EXPECT_NEAR(Place(*stack[19]).y, 1 + 16 * 19, 0.02f);
        ASSERT_TRUE(Explodes(*stack[level], 1));
        // Each bomb follows the one below it after 0.07 seconds, so the twentieth goes off at 1.4.
        // The tolerance of about one frame doesn't grow with the level, so rounding must not add
        // up along the stack.
        EXPECT_NEAR(Clock::Now() - start, 0.07 * (level + 1), 1.01 * Clock::FRAME_SECONDS);
    }
    // The whole stack counts as one chain, so the id rises by one and not by twenty.
    EXPECT_EQ(Bomb::CurrentBombId(), chainBefore + 1);
}

TEST_F(BombTest, TheFuseWaitsWhileTheCameraPans) {
    const Bomb& bomb = PlaceBomb({80, 1});
    Messenger<>::Broadcast("PanPause");
    RunSeconds(3);
    Messenger<>::Broadcast("PanResume");
    // The 3 seconds of the pan would have used up the fuse. Instead it runs out between 2.45 and
    // 2.55 seconds after the resume.
    EXPECT_FALSE(Explodes(bomb, 2.45f));
    EXPECT_TRUE(Explodes(bomb, 0.1f));
}

TEST_F(BombTest, AStackFallsAsOneAndLandsWhole) {
    Object& shelf = Block({{60, 32}, {100, 48}});
    const Bomb& lower = PlaceBomb({80, 49});
    const Bomb& upper = PlaceBomb({80, 65});
    shelf.Destroy();
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        EXPECT_NEAR(Place(upper).y - Place(lower).y, 16, 0.02f);
    }
    EXPECT_NEAR(Place(lower).y, 1, 0.01f);
}

TEST_F(BombTest, AKickTakesTheStackAboveAndLeavesWhatIsDeepUnderTheHero) {
    Block({{-20, 0}, {20, 32}});
    Hero().SetPosition(Hero().Position() + Vec2{0, 32});
    const std::vector<Bomb*> stack = PlaceStack(32, 4);
    Walk(Key::RIGHT, 12);
    std::vector<bool> kicked;
    for (const Bomb* bomb : stack) kicked.push_back(bomb->Kicked());
    // The bombs stand at 1, 17, 33 and 49 and the hero at 32. The lowest reaches up to 17, well
    // below its feet, and stays.
    EXPECT_EQ(kicked, (std::vector{false, true, true, true}));
    EXPECT_FALSE(IsDead());
}

TEST_F(BombTest, ARollingBombIgnoresBlastsAndExplodesOnAWall) {
    Block({{140, 0}, {156, 16}});
    Bomb& bomb = PlaceBomb({40, 1});
    bomb.Kick(Vec2::RIGHT);
    // A rolling bomb disregards this call; otherwise it would go off near 40 and not by the wall
    // at 140.
    bomb.ExplodeResponse();
    ASSERT_TRUE(Explodes(bomb, 1));
    EXPECT_NEAR(Place(bomb).x, 135, 3);
}

TEST_F(BombTest, ARollingBombSetsOffOneThatItMeets) {
    const Bomb& resting = PlaceBomb({120, 1});
    Bomb& rolling = PlaceBomb({50, 1});
    rolling.Kick(Vec2::RIGHT);
    RunSeconds(0.3f);
    EXPECT_FALSE(resting.IsRunning() || rolling.IsRunning());
}

TEST_F(BombTest, ARollingBombThatTheHeroFallsOntoGoesOff) {
    Bomb& bomb = PlaceBomb({200, 1});
    bomb.Kick(Vec2::LEFT);
    RunFrames(2);
    Hero().SetPosition(bomb.Position() + Vec2{-6, 16});
    EXPECT_TRUE(Explodes(bomb, 0.2f));
}

TEST_F(BombTest, TheHeroSetsOffABombThatRollsIntoItButNotOneThatLies) {
    Bomb& bomb = PlaceBomb({18, 1});
    RunSeconds(0.5f);
    bomb.Kick(Vec2::RIGHT);
    RunSeconds(0.3f);
    EXPECT_FALSE(IsDead());
    // Turned back to the left, the bomb now runs into the hero, who was behind it on its way out.
    bomb.Owner().Send("DeflectResponse", Vec2::LEFT);
    EXPECT_TRUE(Explodes(bomb, 0.5f));
    EXPECT_TRUE(IsDead());
}

TEST_F(BombTest, AStackThatIsTurnedUpwardTakesItsUpperBombsAlong) {
    const std::vector<Bomb*> stack = PlaceStack(60, 2);
    stack[0]->Kick(Vec2::RIGHT);
    stack[0]->Kick(Vec2::UP);
    RunFrames(6);
    // Six frames carry the upper bomb 22 units straight up from 17, though both kicks went to the
    // lower one.
    EXPECT_LT(Distance(Place(*stack[1]), {60, 17 + 22}), 0.1f);
}

TEST_F(BombTest, AnEnemySetsItOffWithAWarningUnlessOneWasJustGiven) {
    Zone(layers::ENEMY, {{60, 0}, {160, 16}});
    EXPECT_TRUE(Explodes(PlaceBomb({70, 1}), 0.1f));
    EXPECT_TRUE(ShowsWarning());
    // Hidden so that a new warning would be noticed; the second explosion must show none.
    Scenes::FindByName("Warning")->SetActive(false);
    EXPECT_TRUE(Explodes(PlaceBomb({150, 1}), 0.1f));
    EXPECT_FALSE(ShowsWarning());

    Zone(layers::ENEMY, {{-160, 0}, {-60, 16}}).SetTag("DontExplode");
    EXPECT_FALSE(Explodes(PlaceBomb({-100, 1}), 1));
}

TEST_F(BombTest, AReusedExplosionIsNoLongerInFront) {
    // The order matters: the second round reuses the fireball that the first one had put in front,
    // and must find it moved back.
    for (bool inFront : {true, false}) {
        PlaceBomb({80, 1}).Explode(inFront);
        EXPECT_EQ(Scenes::FindByName("fireball")->Get<SpriteRenderer>()->sortingLayer == sorting::EFFECTS, inFront);
        RunSeconds(1);
    }
}

TEST_F(BombTest, ABeltCarriesAWholeStackUpToAWall) {
    Block({{120, 0}, {136, 16}});
    const std::vector<Bomb*> stack = PlaceStack(60, 3);
    for (int step = 0; step < 90; ++step) {
        // The lowest bomb alone gets the message, 90 times. At 60 units a second it would reach
        // 150, but the wall at 120 holds the whole stack at about 108.
        stack[0]->Owner().Send("AdjustVelocity", Vec2{60, 0});
        RunFrames();
    }
    for (const Bomb* bomb : stack) EXPECT_NEAR(Place(*bomb).x, 108, 1.1f);
}

TEST_F(BombTest, ABarrelOutlastsABlastRollsIntoABombAndComesBackWithItsRoom) {
    Object& tile = Template::Named("Barrel").Instantiate(m_Origin + Vec2{32, 16});
    tile.Send("TileSetup");
    const Ref<KickBarrel> barrel = tile.GetAtOrBelow<KickBarrel>();
    PlaceBomb({40, 17.2f}).Explode(false);
    RunFrames(2);
    EXPECT_FALSE(barrel->Exploded());

    const Bomb& bomb = PlaceBomb({140, 1});
    Walk(Key::RIGHT, 20);
    EXPECT_TRUE(Explodes(bomb, 1));
    EXPECT_TRUE(barrel->Exploded());

    tile.Get<Reset>()->TryReset(true, false);
    RunFrames(2);
    EXPECT_EQ(Place(*barrel), (Vec2{40, 0}));
    Walk(Key::RIGHT, 2);
    EXPECT_FALSE(barrel->Exploded());
}

TEST_F(BombTest, ARestockedBarrelIsBackSoonAfterItBreaks) {
    Object& tile = Template::Named("BarrelRestocked").Instantiate(m_Origin + Vec2{32, 16});
    tile.Send("TileSetup");
    const Ref<KickBarrel> barrel = tile.GetAtOrBelow<KickBarrel>();
    PlaceBomb({140, 1});
    Walk(Key::RIGHT, 20);
    ASSERT_TRUE(RunUntil([&] { return barrel->Exploded(); }, 2));
    // The barrel is still gone one second after it broke and is back before two have passed.
    RunSeconds(1);
    EXPECT_TRUE(barrel->Exploded());
    EXPECT_TRUE(RunUntil([&] { return !barrel->Exploded(); }, 1));
    EXPECT_EQ(Place(*barrel), (Vec2{40, 0}));
}

}  // namespace
}  // namespace skarvel
