#include <algorithm>

#include "core/bus/messenger.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "frontend/tutorial/tutorial_trigger.h"
#include "levels/flow/level_start.h"
#include "player/camera/follow_cam.h"
#include "player/player.h"
#include "support/game_test.h"
#include "support/sounds.h"

namespace skarvel {
namespace {

class Tutorial : public GameTest {
protected:
    using TYPE = TutorialTrigger::TYPE;

    static bool Shows(const std::string& part) {
        return Hero().Owner().FindChild("hint/" + part)->Get<SpriteRenderer>()->IsEnabled();
    }

    static bool Hints(const char* picture) {
        return Shows("picture") && Hero().Owner().FindChild("hint")->Get<Animator>()->IsIn(picture);
    }
};

TEST_F(Tutorial, TheOpeningPlaysOnceAndOnlyThenComesTheFirstHint) {
    LoadManagers();
    Flow().LoadLevelData();
    Flow().LoadGameScene(0);
    RunSeconds(5);
    EXPECT_EQ(CountPlaying("GameIntro"), 1);
    EXPECT_FALSE(Shows("picture"));
    Messenger<>::Broadcast("ReloadRoom");
    EXPECT_FALSE(Flow().IsReloading()) << "that would revive a hero who is not there yet";

    ASSERT_TRUE(RunUntil([] { return Flow().m_IntroPlayed; }));
    RunSeconds(1.5f);
    EXPECT_TRUE(Hints("tutorial_mobile_move") && Shows("finger")) << "the laying hint is for the step further on";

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
    const auto lay = std::ranges::find_if(channels, [](const AudioSource* channel) {
        return channel->IsPlaying() && channel->Clip().Name().starts_with("LayBomb");
    });
    EXPECT_GT((*lay)->pitch, 1);
}

TEST_F(Tutorial, AHintEndsWhenTheHeroWalksOnAndAKickShowsNoFinger) {
    StartGame();
    RunSeconds(2);
    // Out of the walking hint's zone, and short of the laying hint's at the step.
    Hero().SetPosition(Hero().Position() + Vec2{100, 0});
    RunSeconds(0.1f);
    Messenger<>::Broadcast("TriggerTutorial");
    RunSeconds(2);
    EXPECT_FALSE(Shows("picture"));

    Messenger<TYPE>::Broadcast("FadeInTutorial", TYPE::KICK);
    RunSeconds(2);
    EXPECT_TRUE(Shows("picture"));
    EXPECT_FALSE(Shows("finger"));
}

TEST_F(Tutorial, TheOrchardAsksForWalkingFirstAndForABombAtItsStep) {
    StartGame();
    RunSeconds(2);
    EXPECT_TRUE(Hints("tutorial_mobile_move"));

    Hero().SetPosition(Hero().Position() + Vec2{140, 0});
    RunSeconds(2);
    EXPECT_TRUE(Hints("tutorial_mobile_button"));
}

TEST_F(Tutorial, AChangeOfRoomsCallsOffAHintThatIsOnItsWay) {
    StartGame();
    RunSeconds(0.5f);
    FollowCam::Main()->SetPanning(true);
    RunFrames();
    FollowCam::Main()->SetPanning(false);
    RunSeconds(2);
    EXPECT_FALSE(Shows("bubble") || Shows("picture"));
}

TEST_F(Tutorial, TheBubbleStaysInViewAndClosesOnlyIfItIsOpen) {
    StartGame();
    const Object& bubble = *Hero().Owner().FindChild("hint/bubble");
    Messenger<>::Broadcast("FadeOutTutorial");
    EXPECT_FALSE(bubble.Get<Animator>()->IsIn("tutorial_bubble_close"));

    const float leftEdge = Camera::Main()->Position().x - Camera::Main()->ViewSize().x / 2;
    Messenger<TYPE>::Broadcast("FadeInTutorial", TYPE::MOVE);
    RunSeconds(2);
    Hero().SetPosition({leftEdge + 4, Hero().Position().y});
    RunFrames();
    EXPECT_GE(bubble.Position().x - bubble.Get<SpriteRenderer>()->sprite.Size().x / 2, leftEdge - 1);
    Messenger<>::Broadcast("FadeOutTutorial");
    EXPECT_TRUE(bubble.Get<Animator>()->IsIn("tutorial_bubble_close"));
}

}  // namespace
}  // namespace skarvel
