/*
 * Triggers vibration by message or by a source placed in the room, and checks the strength asked
 * of the left and right motors frame by frame.
 */
#include "core/bus/messenger.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "player/rumble/rumble_sources.h"
#include "support/arena_test.h"

namespace skarvel {
namespace {

class RumbleTest : public ArenaTest {
protected:
    /// The left and right motor after one more frame.
    Vec2 Motors() {
        RunFrames();
        // A frame without a new request leaves the motors as they were, so the last values are
        // kept.
        if (const auto request = Input::TakeRumbleRequest()) m_Motors = {request->left, request->right};
        return m_Motors;
    }

    Vec2 m_Motors;
};

TEST_F(RumbleTest, AJoltIsFeltMoreOnItsOwnSideAndEnds) {
    // The source lies 100 units right of the camera, so the right motor gets the full 0.8 and the
    // left one half of it.
    Messenger<float, float, float>::Broadcast("VibrateParams", Camera::Main()->Position().x + 100, 0.8f, 0.1f);
    EXPECT_LT(Distance(Motors(), {0.4f, 0.8f}), 0.01f);
    RunSeconds(0.1f);
    EXPECT_EQ(Motors(), Vec2::ZERO);
}

TEST_F(RumbleTest, APatternPlaysBeatByBeat) {
    Messenger<std::string>::Broadcast("PlayVibFile", "heartbeat");
    for (float amplitude : {0.6f, 0.0f, 0.35f, 0.0f}) {
        EXPECT_EQ(Motors().x, amplitude);
        // With the frame that Motors runs, each beat takes six frames.
        RunFrames(5);
    }
}

TEST_F(RumbleTest, AHumGrowsWithNearnessAndEndsWithItsSource) {
    Object& saw =
        Make("Saw: {components: {ProximityVibrate: {m_MinDistance: 100, m_MaxAmplitude: 1, m_IsPlaying: true}}}",
             Hero().Position() + Vec2{100, 0});
    EXPECT_EQ(Motors(), Vec2::ZERO);
    saw.SetPosition(Hero().Position() + Vec2{50, 0});
    // Half the distance gives 0.75, as 1 - 0.5 * 0.5 does, not the 0.5 of a straight line.
    EXPECT_NEAR(Motors().x, 0.75f, 0.01f);
    saw.SetActive(false);
    EXPECT_EQ(Motors(), Vec2::ZERO);
}

TEST_F(RumbleTest, OnlyASourceInTheCurrentRoomIsFelt) {
    const char* source = "Source: {components: {LocalVibrate: {m_PlayOnEnable: true, m_Amplitude: 1, m_Duration: 1}}}";
    Make(source, m_Origin + Vec2{5000, 0});
    EXPECT_EQ(Motors(), Vec2::ZERO);
    // The same source within the room is felt, so the silence before came from its place and not
    // from its settings.
    Make(source, m_Origin);
    EXPECT_NE(Motors(), Vec2::ZERO);
}

TEST_F(RumbleTest, AHumEndsWithTheHero) {
    const Object& saw =
        Make("Saw: {components: {ProximityVibrate: {m_MinDistance: 100, m_MaxAmplitude: 1, m_IsPlaying: true}}}",
             Hero().Position());
    Hero().Die();
    RunSeconds(0.5f);
    EXPECT_FALSE(saw.Get<ProximityVibrate>()->IsPlaying());
    EXPECT_EQ(Motors(), Vec2::ZERO);
}

}  // namespace
}  // namespace skarvel
