/*
 * Follows the tutorial's hints through the opening scene, the first rooms and both editions. Hints
 * are set off by moving the hero into a zone or by broadcasting the message with the wanted type,
 * and the bubble's child sprites and animator then tell what is on show. A hint takes time to
 * appear, so the tests run a second or two before they look. The edition and the starting room are
 * chosen before StartGame(), so that the game starts with them.
 */
#include <algorithm>

#include "core/bus/messenger.h"
#include "core/edition.h"
#include "engine/anim/animator.h"
#include "engine/math/rect.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "frontend/tutorial/tutorial_bubble.h"
#include "frontend/tutorial/tutorial_trigger.h"
#include "levels/flow/level_start.h"
#include "player/camera/follow_cam.h"
#include "player/player.h"
#include "support/game_test.h"
#include "support/sounds.h"

namespace skarvel {
namespace {

using namespace std::literals;

class Tutorial : public GameTest {
protected:
    using TYPE = TutorialTrigger::TYPE;

    /// The bubble of the room on screen: those of the other rooms are switched off.
    static Object& Bubble() {
        const Snapshot<TutorialBubble*> shown = Scenes::FindAll<TutorialBubble>();
        EXPECT_EQ(shown.size(), 1);
        // EXPECT_EQ does not stop the test, and a reference cannot stand for nothing, so an empty
        // result has to leave by an exception.
        if (shown.empty()) throw std::logic_error("no bubble is shown");
        return shown[0]->Owner();
    }

    // A child that the bubble does not have counts as not shown.
    static bool Shows(const std::string& part) {
        const Object* child = Bubble().FindChild(part);
        return child && child->Get<SpriteRenderer>()->IsEnabled();
    }

    static std::string Picture() { return Bubble().FindChild("picture")->Get<SpriteRenderer>()->sprite.Name(); }

    // Asks for both, since the animator's state alone does not tell whether the picture is
    // switched on.
    static bool Hints(std::string_view picture) { return Shows("picture") && Bubble().Get<Animator>()->IsIn(picture); }
};

TEST_F(Tutorial, TheOpeningPlaysOnceAndOnlyThenComesTheFirstHint) {
    LoadManagers();
    Flow().LoadLevelData();
    Flow().LoadGameScene(0);
    // Five seconds in, the opening is still playing and the hero is not there yet, so neither a
    // hint nor a reload may come through.
    RunSeconds(5);
    EXPECT_EQ(CountPlaying("GameIntro"), 1);
    EXPECT_FALSE(Shows("picture"));
    Messenger<>::Broadcast("ReloadRoom");
    EXPECT_FALSE(Flow().IsReloading()) << "that would revive a hero who is not there yet";

    ASSERT_TRUE(RunUntil([] { return Flow().m_IntroPlayed; }));
    RunSeconds(1.5f);
    EXPECT_TRUE(Hints("tutorial_mobile_move")) << "the laying hint is for the step further on";

    // The same request that was refused during the opening is honoured now, and the opening must
    // not play a second time.
    Messenger<>::Broadcast("ReloadRoom");
    RunSeconds(3);
    EXPECT_EQ(CountPlaying("GameIntro"), 0);
}

// The lay is baked low for the rise in pitch that every lay is given, the hero's and the opening's alike.
TEST_F(Tutorial, TheOpeningLaysItsBombAtARaisedPitch) {
    LoadManagers();
    Flow().LoadLevelData();
    Flow().LoadGameScene(0);
    ASSERT_TRUE(RunUntil([] { return CountPlaying("LayBomb") > 0; }, 20));
    const auto& channels = SoundManager::Instance()->m_SoundSources;
    // Searches for the channel that plays the lay and matches the start of the clip's name, so a
    // name that goes on after LayBomb is found too.
    const auto lay = std::ranges::find_if(channels, [](const AudioSource* channel) {
        return channel->IsPlaying() && channel->Clip().Name().starts_with("LayBomb");
    });
    // A pitch of 1 plays a clip as it was recorded, so anything above it is raised.
    EXPECT_GT((*lay)->pitch, 1);
}

TEST_F(Tutorial, TheOrchardAsksForWalkingFirstAndForABombAtItsStep) {
    StartGame();
    RunSeconds(2);
    EXPECT_TRUE(Hints("tutorial_mobile_move"));

    // A shift of 140 brings the hero to the step where laying is asked for.
    Hero().SetPosition(Hero().Position() + Vec2{140, 0});
    RunSeconds(2);
    EXPECT_TRUE(Hints("tutorial_mobile_button"));
}

// The desktop shows the keys and the gamepad; the phone has neither, and shows its screen with a finger on it.
TEST_F(Tutorial, EachEditionShowsItsOwnControlsAndOnlyThePhoneAFinger) {
    for (const bool isMobile : {false, true}) {
        RestartEngine();
        Edition::Select(isMobile ? MOBILE_EDITION : DESKTOP_EDITION);
        StartGame();
        RunSeconds(2);
        ASSERT_TRUE(Hints("tutorial_mobile_move")) << isMobile;
        // Comparing with isMobile checks both ways at once: the touch picture must be there on the
        // phone and must be missing on the desktop.
        EXPECT_EQ(Picture().starts_with("hint/move_touch"), isMobile);
        EXPECT_EQ(Shows("finger"), isMobile);
        // Asks for the laying hint directly, so the hero need not walk to the step in either
        // edition.
        Messenger<TYPE>::Broadcast("FadeInTutorial", TYPE::BUTTON);
        RunSeconds(2);
        EXPECT_EQ(Picture().starts_with("hint/lay_touch"), isMobile);
    }
}

TEST_F(Tutorial, AHintEndsWhenTheHeroWalksOnAndAKickShowsNoFinger) {
    Edition::Select(MOBILE_EDITION);
    StartGame();
    RunSeconds(2);
    // Out of the walking hint's zone, and short of the laying hint's at the step.
    Hero().SetPosition(Hero().Position() + Vec2{100, 0});
    RunSeconds(0.1f);
    // The hero has left the zone, so this must end the walking hint and leave the bubble without a
    // picture.
    Messenger<>::Broadcast("TriggerTutorial");
    RunSeconds(2);
    EXPECT_FALSE(Shows("picture"));

    Messenger<TYPE>::Broadcast("FadeInTutorial", TYPE::KICK);
    RunSeconds(2);
    EXPECT_TRUE(Shows("picture"));
    EXPECT_FALSE(Shows("finger"));
}

TEST_F(Tutorial, AChangeOfRoomsCallsOffAHintThatIsOnItsWay) {
    StartGame();
    // Long enough for the hint to be on its way, but too short for it to show.
    RunSeconds(0.5f);
    // One frame of panning is enough to stand for a change of rooms. The hint must stay away even
    // though the hero has not moved.
    FollowCam::Main()->SetPanning(true);
    RunFrames();
    FollowCam::Main()->SetPanning(false);
    RunSeconds(2);
    EXPECT_FALSE(Shows("bubble") || Shows("picture"));
}

TEST_F(Tutorial, TheBubbleStaysWhereItsRoomPutsItAndClosesOnlyIfItIsOpen) {
    StartGame();
    const Object& bubble = *Bubble().FindChild("bubble");
    // The bubble is still shut, so the closing animation must not start. The same message at the
    // end, with the bubble open, must start it.
    Messenger<>::Broadcast("FadeOutTutorial");
    EXPECT_FALSE(bubble.Get<Animator>()->IsIn("tutorial_bubble_close"sv));

    Messenger<TYPE>::Broadcast("FadeInTutorial", TYPE::MOVE);
    RunSeconds(2);
    const Vec2 place = bubble.Position();
    const Camera& camera = *Camera::Main();
    const Rect view = Rect::Around(camera.Position(), camera.ViewSize());
    const Rect drawn = bubble.Get<SpriteRenderer>()->Bounds();
    EXPECT_TRUE(view.Contains(drawn.min) && view.Contains(drawn.max));
    // Puts the hero 4 units inside the left edge of the view. A bubble that followed the hero
    // would leave its place.
    Hero().SetPosition({view.min.x + 4, Hero().Position().y});
    RunFrames();
    EXPECT_EQ(bubble.Position(), place);
    Messenger<>::Broadcast("FadeOutTutorial");
    EXPECT_TRUE(bubble.Get<Animator>()->IsIn("tutorial_bubble_close"sv));
}

TEST_F(Tutorial, WhereARoomHasABubbleByEachOfItsHintsOnlyTheOneByTheHeroSpeaks) {
    SetStartingRoom("jungle_kick");
    StartGame();
    Messenger<TYPE>::Broadcast("FadeInTutorial", TYPE::KICK);
    RunSeconds(2);
    const Snapshot<TutorialBubble*> bubbles = Scenes::FindAll<TutorialBubble>();
    ASSERT_EQ(bubbles.size(), 2);
    const auto speaks = [](const TutorialBubble* bubble) {
        return bubble->Owner().FindChild("picture")->Get<SpriteRenderer>()->IsEnabled();
    };
    // Orders by distance to the hero, so the minimum is the nearest bubble. The count after it
    // makes sure that the other one keeps quiet.
    const auto nearer = [](const TutorialBubble* one, const TutorialBubble* other) {
        return Distance(one->Position(), Hero().Position()) < Distance(other->Position(), Hero().Position());
    };
    EXPECT_TRUE(speaks(std::ranges::min(bubbles, nearer)));
    EXPECT_EQ(std::ranges::count_if(bubbles, speaks), 1);
}

}  // namespace
}  // namespace skarvel
