#include "core/bus/messenger.h"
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

class Tutorial : public GameTest {
protected:
    using TYPE = TutorialTrigger::TYPE;

    /// The bubble of the room on screen: those of the other rooms are switched off.
    static Object& Bubble() {
        const Snapshot<TutorialBubble*> shown = Scenes::FindAll<TutorialBubble>();
        EXPECT_EQ(shown.size(), 1);
        if (shown.empty()) throw std::logic_error("no bubble is shown");
        return shown[0]->Owner();
    }

    static bool Shows(const std::string& part) { return Bubble().FindChild(part)->Get<SpriteRenderer>()->IsEnabled(); }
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
    EXPECT_TRUE(Shows("picture") && Shows("finger"));

    Messenger<>::Broadcast("ReloadRoom");
    RunSeconds(3);
    EXPECT_EQ(CountPlaying("GameIntro"), 0);
}

TEST_F(Tutorial, AHintEndsWhenTheHeroWalksOnAndAKickShowsNoFinger) {
    StartGame();
    RunSeconds(2);
    Hero().SetPosition(Hero().Position() + Vec2{130, 0});
    RunSeconds(0.1f);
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
    RunSeconds(0.5f);
    FollowCam::Main()->SetPanning(true);
    RunFrames();
    FollowCam::Main()->SetPanning(false);
    RunSeconds(2);
    EXPECT_FALSE(Shows("bubble") || Shows("picture"));
}

TEST_F(Tutorial, TheBubbleStaysWhereItsRoomPutsItAndClosesOnlyIfItIsOpen) {
    StartGame();
    const Object& bubble = *Bubble().FindChild("bubble");
    Messenger<>::Broadcast("FadeOutTutorial");
    EXPECT_FALSE(bubble.Get<Animator>()->IsIn("tutorial_bubble_close"));

    Messenger<TYPE>::Broadcast("FadeInTutorial", TYPE::MOVE);
    RunSeconds(2);
    const Vec2 place = bubble.Position();
    const Camera& camera = *Camera::Main();
    const Rect view = Rect::Around(camera.Position(), camera.ViewSize());
    const Rect drawn = bubble.Get<SpriteRenderer>()->Bounds();
    EXPECT_TRUE(view.Contains(drawn.min) && view.Contains(drawn.max));
    Hero().SetPosition({view.min.x + 4, Hero().Position().y});
    RunFrames();
    EXPECT_EQ(bubble.Position(), place);
    Messenger<>::Broadcast("FadeOutTutorial");
    EXPECT_TRUE(bubble.Get<Animator>()->IsIn("tutorial_bubble_close"));
}

}  // namespace
}  // namespace skarvel
