/*
 * Writes five rooms as level files, starts the game in the largest and puts a floating hero at
 * chosen places to see where the camera goes. Inside a room the view follows the hero and stops at
 * the room's limits; when the hero leaves for a neighbouring room, it fades to black, changes the
 * level and fades back. PutHero() sets a place and then lets time run, so its second argument
 * decides whether a test looks into the middle of a pan or at its end. The blackOut image,
 * Panning() and Following() show which stage the view is in.
 */
#include "player/camera/follow_cam.h"

#include <fmt/core.h>

#include "engine/render/screen.h"
#include "levels/flow/level_start.h"
#include "objects/inventory/inventory.h"
#include "player/camera/level_frame.h"
#include "player/camera/shake.h"
#include "player/player.h"
#include "support/flat_room.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

// Half of a view of 379 by 213.52 units; a camera whose view touches a room's edge stands this far
// inside it.
constexpr Vec2 HALF_VIEW{189.5f, 106.76f};

/// A hall of 640 x 320 with a small room to its right, an attic and a teleporter room above it, and a cellar under
/// its left half. Places are given from the hall's top-left corner, and the hero floats wherever it is put.
class FollowCamTest : public GameTest {
protected:
    FollowCamTest() {
        // The numbers are the room's left and top cell, with y counted upward, then its columns
        // and rows. With cells of 16 units the small room spans from -80 down to -320, so its
        // bottom is level with the hall's.
        WriteRoom("hall", 0, 0, 40, 20);
        WriteRoom("small", 40, -5, 20, 15);
        WriteRoom("attic", 0, 14, 20, 14);
        WriteRoom("loft_TP", 24, 14, 16, 14);
        WriteRoom("cellar", 0, -20, 24, 14);
        WriteData("levels/groups.yaml",
                  "m_Groups: [{m_GroupID: '0', m_WorldID: jungle, m_Xmls: [hall, small, attic, loft_TP, cellar]}]");
        SetStartingRoom("hall");
        StartGame();
        m_Corner = Flow().GetCurrentLevelPosGlobal();
        Hero().m_RigidBody->SetKinematic(true);
    }

    void WriteRoom(const std::string& name, int x, int y, int width, int height) {
        WriteData("levels/jungle/" + name + ".xml",
                  FlatRoom{.columns = width, .rows = height, .startColumn = 3, .x = x, .y = y}.Xml());
    }

    void PutHero(Vec2 place, float thenSeconds) {
        // A pan makes the hero walk by itself, and a kinematic body would keep that speed into the
        // next check.
        Hero().m_RigidBody->SetVelocity(Vec2::ZERO);
        Hero().SetPosition(m_Corner + place);
        RunSeconds(thenSeconds);
    }

    void ExpectCameraAt(Vec2 place) const {
        EXPECT_LT(Distance(Rig().Position() - m_Corner, place), 0.1f)
            << testing::PrintToString(Rig().Position() - m_Corner);
    }

    static FollowCam& Rig() { return *FollowCam::Main(); }
    static Image& FramePart(const char* name) { return *LevelFrame::Instance()->Owner().FindChild(name)->Get<Image>(); }

    Vec2 m_Corner;
};

TEST_F(FollowCamTest, KeepsToTheRoomsSidesAndTopButMaySinkBelowIt) {
    PutHero({20, -20}, 3);
    ExpectCameraAt({HALF_VIEW.x, -HALF_VIEW.y});
    PutHero({620, -319}, 3);
    ExpectCameraAt({640 - HALF_VIEW.x, -320 + HALF_VIEW.y - 32});

    // 480 units wide, which counts as 440.
    Screen::SetResolution({1440, 639}, false);
    PutHero({20, -20}, 3);
    ExpectCameraAt({220, -106.5f});
}

TEST_F(FollowCamTest, AShakeInTheRoomsCornerNeverShowsWhatLiesBeyondIt) {
    PutHero({20, -20}, 3);
    const Rect room{m_Corner - Vec2{0, 320}, m_Corner + Vec2{640, 0}};
    Shake::Main()->ShakePosition(0.5f, 15, 50, true, true);
    float farthest = 0;
    for (int frame = 0; frame < 25; ++frame) {
        RunFrames();
        const Rect view = Camera::Main()->ViewBounds();
        EXPECT_GE(view.min.x, room.min.x - 0.01f) << frame;
        EXPECT_LE(view.max.y, room.max.y + 0.01f) << frame;
        farthest = std::max(farthest, Shake::Main()->Owner().LocalPosition().Length());
    }
    EXPECT_GT(farthest, 2) << "the shake may still go right and down";
}

TEST_F(FollowCamTest, KnowsWhatIsOnScreenAndInTheRoom) {
    EXPECT_TRUE(Rig().IsOnLevel(m_Corner));
    EXPECT_FALSE(Rig().IsOnLevel(m_Corner + Vec2{640, -10}));
    EXPECT_FALSE(Rig().IsOnLevel(m_Corner + Vec2{10, -320}));
    // To the right the screen counts about 19 units more than the view's 189.5: 208 is in, 209 is
    // out.
    EXPECT_TRUE(Rig().IsOnScreen(Rig().Position() + Vec2{208, 117}));
    EXPECT_FALSE(Rig().IsOnScreen(Rig().Position() + Vec2{209, 0}));
}

TEST_F(FollowCamTest, CutsToTheNextRoomBehindABlackOutAndFramesIt) {
    PutHero({642, -300}, 0.35f);
    EXPECT_TRUE(Rig().Panning());
    // During the pan not even the middle of the view counts as on screen.
    EXPECT_FALSE(Rig().IsOnScreen(Rig().Position()));
    EXPECT_EQ(FramePart("blackOut").color.a, 1);
    EXPECT_GT(Hero().Position().x - m_Corner.x, 644) << "it walks on by itself";
    EXPECT_EQ(Flow().GetCurrentLevelName(), "hall");

    RunSeconds(0.5f);
    EXPECT_EQ(Flow().GetCurrentLevelName(), "small");
    EXPECT_EQ(CountLogged("GO TO NEXT LEVEL"), 1);
    EXPECT_EQ(FramePart("blackOut").color.a, 0);
    EXPECT_EQ(Hero().m_RigidBody->Velocity().x, 0);
    EXPECT_NEAR(FramePart("left").Bounds().max.x - m_Corner.x, 640, 0.01);
    EXPECT_NEAR(FramePart("bottom").Bounds().max.y - m_Corner.y, -320, 0.01);
    EXPECT_NEAR(FramePart("top").Bounds().Size().x, 320, 0.01);

    // The room is narrower than the view, and short enough for a tall view to hold still in.
    Screen::SetResolution({1024, 768}, false);
    PutHero({950, -100}, 3);
    // 800 is the middle of the small room's 640 to 960, and -232 is its middle height of -200,
    // lowered by the same 32 as at the hall's bottom.
    ExpectCameraAt({800, -320 + 120 - 32});
}

// The hero is 24 high: it has left once its middle has, and more than half of it is out of the view.
TEST_F(FollowCamTest, PassesUpAndDown) {
    // The middle is 12 above the feet: at -14 it lies at -2, still in the hall, and at -10 it lies
    // at 2, in the attic. At the hall's bottom, -330 and -334 put it at -318 and -322, on either
    // side of the edge at -320.
    PutHero({100, -14}, 1);
    EXPECT_EQ(Flow().GetCurrentLevelName(), "hall");
    PutHero({100, -10}, 1);
    EXPECT_EQ(Flow().GetCurrentLevelName(), "attic") << "the feet are still in the hall";
    PutHero({100, -14}, 1);
    EXPECT_EQ(Flow().GetCurrentLevelName(), "hall");
    PutHero({100, -330}, 1);
    EXPECT_EQ(Flow().GetCurrentLevelName(), "hall");
    PutHero({100, -334}, 1);
    EXPECT_EQ(Flow().GetCurrentLevelName(), "cellar");
    EXPECT_TRUE(Rig().Following());
}

TEST_F(FollowCamTest, AHeroHalfInViewUnderTheTopIsFollowed) {
    PutHero({620, -20}, 3);
    PutHero({100, -14}, 3);
    EXPECT_FALSE(Rig().Panning());
    ExpectCameraAt({HALF_VIEW.x, -HALF_VIEW.y});

    // Above it lies a teleporter room, which the view never passes into; it follows still.
    PutHero({600, 10}, 3);
    EXPECT_FALSE(Rig().Panning());
    ExpectCameraAt({640 - HALF_VIEW.x, -HALF_VIEW.y});
}

TEST_F(FollowCamTest, AHeroThatDropsBackDuringAPanIsFollowedInItsOwnRoom) {
    // After 0.2 seconds the pan has begun but the level hasn't changed yet, so the hero can still
    // drop back.
    PutHero({100, 6}, 0.2f);
    PutHero({620, -20}, 3);
    EXPECT_EQ(Flow().GetCurrentLevelName(), "hall");
    EXPECT_EQ(FramePart("blackOut").color.a, 0);
    ExpectCameraAt({640 - HALF_VIEW.x, -HALF_VIEW.y});
}

TEST_F(FollowCamTest, StartsNoPanWhereNoRoomLiesOrIntoATeleporterRoom) {
    // In turn: left of the hall, above the small room's top at -80, right of the cellar's end at
    // 384, beyond the hall's upper right corner, and in the teleporter room.
    for (const Vec2 outside : {Vec2{-2, -100}, Vec2{642, -20}, Vec2{500, -334}, Vec2{700, 50}, Vec2{500, 6}}) {
        PutHero(outside, 0.1f);
        EXPECT_FALSE(Rig().Panning()) << testing::PrintToString(outside);
        EXPECT_EQ(Hero().m_RigidBody->Velocity().x, 0);
    }
    PutHero({620, -20}, 3);
    ExpectCameraAt({640 - HALF_VIEW.x, -HALF_VIEW.y});
}

TEST_F(FollowCamTest, SlidesToAPointInTheSameRoomHoldsAndGivesTheViewBack) {
    bool completed = false;
    const auto complete = [&] { completed = true; };
    // The target lies closer to the corner than the view may go, so the slide ends at the nearest
    // place allowed.
    Rig().SetCam(m_Corner + Vec2{630, -10}, complete, 1, true, 1, 0);
    RunSeconds(1.5f);
    ExpectCameraAt({640 - HALF_VIEW.x, -HALF_VIEW.y});
    EXPECT_EQ(FramePart("blackOut").color.a, 0);
    EXPECT_FALSE(completed || Rig().Following());
    RunSeconds(0.6f);
    EXPECT_TRUE(completed && Rig().Following());
}

TEST_F(FollowCamTest, ADeathInTheMiddleOfAPanEndsWithAClearPictureAndANewHero) {
    PutHero({642, -300}, 0.2f);
    Hero().Die();
    RunSeconds(8);
    EXPECT_FALSE(Flow().m_IsPlayerDead);
    EXPECT_EQ(FramePart("blackOut").color.a, 0);
    EXPECT_TRUE(Rig().IsOnScreen(Hero().Position()));
}

TEST_F(FollowCamTest, AGameOverInTheMiddleOfAPanDoesNotBlockTheNextRoomChange) {
    // With no elixir left, the death below is a game over.
    Flow().m_Inventory->ClearItem(LevelStart::ELIXIR);
    PutHero({642, -300}, 0.2f);
    Hero().Die();
    ASSERT_TRUE(RunUntil([] { return !Flow().m_IsPlayerDead; }));
    RunSeconds(1);
    EXPECT_EQ(Flow().GetCurrentLevelName(), "hall");
    // The same step as before the death; a pan left unfinished would keep the level at the hall.
    PutHero({642, -300}, 1);
    EXPECT_EQ(Flow().GetCurrentLevelName(), "small");
}

TEST_F(FollowCamTest, OnlyTheFadeBackAfterAFallBehindTheBlackOutResetsTheControls) {
    PutHero({100, -100}, 0);
    Hero().m_RigidBody->SetVelocity({0, -50});
    RunFrames(2);
    LevelFrame& frame = *LevelFrame::Instance();
    frame.FadeOut();
    RunSeconds(0.3f);
    // The first fade back follows the fall and clears m_GoingUp; the second has no fall before it
    // and leaves the flag set.
    for (const bool afterTheFall : {true, false}) {
        Hero().m_GoingUp = true;  // Riding a pipe up, which a reset of the controls ends.
        frame.FadeIn();
        RunSeconds(0.3f);
        EXPECT_EQ(Hero().m_GoingUp, !afterTheFall);
    }
}

TEST_F(FollowCamTest, AReloadDuringTheFadeToBlackLeavesAClearPicture) {
    Flow().ReloadRoom();
    RunSeconds(0.25f);
    PutHero({642, -300}, 2);
    // One comes from the start of the game and one from the reload, so stepping over the edge has
    // added none.
    EXPECT_EQ(CountLogged("InitInGame"), 2);
    EXPECT_EQ(FramePart("blackOut").color.a, 0);
}

}  // namespace
}  // namespace skarvel
