/*
 * Plays the hazards in a hall: sauce blocks that pass fire along, deflectors that turn bombs, lava
 * balls, spikes, and the big saw's chase with its alarm, noise and music. Fires are followed block
 * by block through the active state of a child object, and the chase through the screen effect,
 * the sounds playing and the messages sent. Many checks depend on exact frame counts, so the order
 * of blasts and waits matters.
 */
#include "core/bus/messenger.h"
#include "enemies/hazards/big_saw.h"
#include "enemies/hazards/lava_ball.h"
#include "engine/physics/body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "levels/flow/level_start.h"
#include "player/bomb.h"
#include "player/camera/screen_effect.h"
#include "support/hall_test.h"
#include "support/sounds.h"

namespace skarvel {
namespace {

class SauceTest : public HallTest {
protected:
    static constexpr int ROW = 6;

    /// A row of blocks from column 5 on, after the `others`.
    void StartRow(int length, std::vector<Tile> others = {}) {
        for (int index = 0; index < length; ++index) others.push_back({"BurningSauce", 5 + index, ROW});
        StartHall(others);
        RunSeconds(1);  // An explosion at the very start of a run would not begin a chain of its own.
        m_Blocks = Placed("BurningSauce");
    }

    /// Close enough to light that end of the row alone.
    static void LightEnd(float column, float side) { BlastAt(FloorOf(column + side * 1.3f, ROW)); }
    bool IsDeadly(int index) const { return m_Blocks.at(index)->FindChild("danger")->IsActive(); }

    std::vector<Object*> m_Blocks;
};

TEST_F(SauceTest, FireMovesOnABlockEveryFourteenStepsAndNeverAcrossACorner) {
    // This block becomes index 4. It is one row down at column 9, so it meets the row's last
    // block, at column 8, only at a corner.
    StartRow(4, {{"BurningSauce", 9, ROW + 1}});
    LightEnd(5, -1);
    RunFrames(13);
    // Frame 13 is still the first block's turn; by frame 15 the fire has moved on and the first
    // block is out.
    EXPECT_TRUE(IsDeadly(0) && !IsDeadly(1));
    RunFrames(2);
    EXPECT_TRUE(!IsDeadly(0) && IsDeadly(1) && !IsDeadly(2));
    EXPECT_TRUE(RunUntil([&] { return IsDeadly(3); }, 0.5f));
    // Besides not crossing the corner, the fire must not turn back to a block that it has left.
    EXPECT_FALSE(RunUntil([&] { return IsDeadly(4) || IsDeadly(0); }, 3));
}

TEST_F(SauceTest, ABarrelDoesNotLightItAndABlockLitAgainShowsItsSpikesAgain) {
    StartRow(1);
    m_Blocks[0]->Send("ExplodeResponse", Vec2::ZERO);
    EXPECT_FALSE(RunUntil([&] { return IsDeadly(0); }, 1));

    LightEnd(5, -1);
    // By frame 18 the first fire has left the block, so the second blast lights it anew. Nothing
    // left over from the first may hide the spikes during the second.
    RunFrames(18);
    LightEnd(5, -1);
    RunFrames(12);
    EXPECT_TRUE(IsDeadly(0) && m_Blocks[0]->FindChild("spikes")->IsActive());
}

TEST_F(SauceTest, AYoungFireOverrunsAnOlderOneAndTwoOldOnesPutEachOtherOut) {
    // In both rows the left fire is half a second, about two blocks, older when the right one
    // starts. In a row of 6 they meet early and the younger goes on to block 0; in a row of 16
    // both end where they meet.
    for (const auto& [length, overruns] : {std::pair{6, true}, {16, false}}) {
        RestartEngine();
        StartRow(length);
        LightEnd(5, -1);
        RunSeconds(0.5f);
        LightEnd(static_cast<float>(4 + length), 1);
        // Block 0 has burnt out by now, so only the fire from the right can make it deadly again.
        // At 14 frames a block, 16 blocks take under 4 s, so 6 s is enough for a crossing.
        EXPECT_EQ(RunUntil([&] { return IsDeadly(0); }, 6), overruns) << length;
    }
}

using DeflectorTest = HallTest;

TEST_F(DeflectorTest, EachTurnsWhatRollsIntoItsHollowAndIgnoresTheRest) {
    struct Case {
        const char* symbol;
        Vec2 in;
        Vec2 out;
    };
    const Vec2 up = Vec2::UP, down = Vec2::DOWN, left = Vec2::LEFT, right = Vec2::RIGHT;
    // The last two cases come from behind the hollow and must leave as they came.
    for (const auto& [symbol, in, out] : std::initializer_list<Case>{{"DeflectorLD", left, up},
                                                                     {"DeflectorLD", down, right},
                                                                     {"DeflectorLU", left, down},
                                                                     {"DeflectorLU", up, right},
                                                                     {"DeflectorRD", right, up},
                                                                     {"DeflectorRD", down, left},
                                                                     {"DeflectorRU", right, down},
                                                                     {"DeflectorRU", up, left},
                                                                     {"DeflectorLD", right, right},
                                                                     {"DeflectorRU", down, down}}) {
        RestartEngine();
        StartHall({{symbol, 12, 5}});
        // The bomb starts 24 units before the deflector, on the side that it rolls in from.
        Bomb& bomb = *Template::Named("Bomb").Instantiate(FloorOf(12, 5) - in * 24).Get<Bomb>();
        bomb.StartBombTimer();
        bomb.Kick(in);
        RunFrames(12);
        EXPECT_EQ(bomb.Get<Body>()->Velocity().Normalized(), out) << symbol;
    }
}

using HazardsTest = HallTest;

TEST_F(HazardsTest, ALavaBallWithoutABeatLeapsOnceWhenFired) {
    StartHall({});
    Object& lava = Make("Fired: {base: LavaBall, components: {LavaBall: {m_ShouldStop: true}}}", FloorOf(12));
    const auto isOut = [&] { return lava.FindChild("ball")->LocalPosition().y > 0; };
    // With no beat it must stay down until it is fired, and again after the one leap.
    EXPECT_FALSE(RunUntil(isOut, 5));
    lava.Get<LavaBall>()->Fire();
    EXPECT_TRUE(RunUntil(isOut, 0.2f));
    RunSeconds(2);
    EXPECT_FALSE(RunUntil(isOut, 5));
    // At rest even the top of its sprite is below the lava's own position, so nothing of it sticks
    // out.
    EXPECT_LT(lava.FindChild("ball")->Get<SpriteRenderer>()->Bounds().max.y, lava.Position().y);
}

TEST_F(HazardsTest, ARoomMakesItsSpikesGlint) {
    StartHall({{"Spikes", 12}});
    const SpriteRenderer& spikes = *Placed("Spikes").at(0)->Get<SpriteRenderer>();
    const auto glints = [&] { return spikes.sprite == Sprite::Named("hazards/spikes/up_5"); };
    EXPECT_FALSE(RunUntil(glints, 3));
    EXPECT_TRUE(RunUntil(glints, 5));
}

class SawTest : public HallTest {
protected:
    BigSaw& StartChase() {
        StartHall({{"BigSaw", 6, 1}});
        BigSaw& saw = *Placed("BigSaw").at(0)->Get<BigSaw>();
        // Kept from before the chase, which swaps in a material of its own, so that tests can tell
        // when the usual one is back.
        m_Darkening = Effect().m_EffectMaterial;
        saw.ToggleFunction();
        return saw;
    }

    static ScreenEffect& Effect() { return *ScreenEffect::Main(); }
    static float Alpha() { return Effect().GetFloatAttribute("_Alpha"); }

    Material m_Darkening;
};

TEST_F(SawTest, APauseHidesTheAlarmAndKeepsItsStrength) {
    StartChase();
    RunSeconds(1.2f);
    const float alpha = Alpha();
    // The alarm has to be caught halfway through its fade, since a strength of 0 or 1 could also
    // come from a restart or a finished fade.
    ASSERT_TRUE(alpha > 0 && alpha < 1);

    Messenger<>::Broadcast("PausePressed");
    RunSeconds(3);
    EXPECT_EQ(Effect().m_EffectMaterial, m_Darkening);
    // The same message ends the pause. The fade must go on from the strength it had, not from the
    // beginning.
    Messenger<>::Broadcast("PausePressed");
    EXPECT_EQ(Effect().m_ID, "Overlay");
    EXPECT_EQ(Alpha(), alpha);
    EXPECT_TRUE(RunUntil([] { return Alpha() == 1; }, 0.5f));
}

TEST_F(SawTest, ASawThatWaitsInAnotherRoomLeavesTheChaseItsNoise) {
    StartChase();
    // With its path components off, this saw stays at column 200. It must neither add a second
    // loop nor silence the first.
    Make("Elsewhere: {base: BigSaw, components: {OnPath: {enabled: false}, PathSpeedOffscreen: {enabled: false}}}",
         FloorOf(200));
    RunSeconds(2);
    EXPECT_EQ(CountPlaying("chainsaw_loop"), 1);
}

TEST_F(SawTest, AHeroWhoLeavesAheadOfTheCrashGetsTheWorldsMusicBack) {
    const auto theme = [] { return SoundManager::Instance()->MusicTracks().front().m_Source->Clip().Name(); };
    BigSaw& saw = StartChase();
    EXPECT_EQ(theme(), "Chase");
    // The reset comes while the chase is still on, so it has to put back the music that the chase
    // replaced.
    saw.Reset();
    EXPECT_EQ(theme(), "TempleMain");
}

/// Counts the wails of the siren.
class SirenCounter : public Component {
public:
    void OnEnable() override { Listen<"PlaySound">(this, &SirenCounter::Hear); }
    // The comparison adds 1 for the siren and 0 for other sounds.
    void Hear(const std::string& tag) { wails += tag == "Chase_Siren"; }

    int wails = 0;
};

TEST_F(SawTest, AChaseStoppedInItsFirstSecondNeverSoundsTheAlarm) {
    BigSaw& saw = StartChase();
    const SirenCounter& counter = Object::Create("ear").Add<SirenCounter>();
    RunSeconds(0.5f);
    saw.ToggleFunction();
    // Long enough for an alarm that the stopped start had left pending to show itself.
    RunSeconds(4);
    EXPECT_EQ(counter.wails, 0);
    EXPECT_EQ(Effect().m_EffectMaterial, m_Darkening);

    saw.ToggleFunction();
    RunSeconds(4);
    // The same 4 s with the chase left running give two wails, so the zero above was not due to a
    // deaf counter or too short a wait.
    EXPECT_EQ(counter.wails, 2);
}

}  // namespace
}  // namespace skarvel
