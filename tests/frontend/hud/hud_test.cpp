/*
 * Drives the heads-up display, mostly in a small flat room, and reads back what its parts show.
 * Tests change the inventory or the flow's bottle counts directly and then call Refresh, because
 * the display learns of such changes by message. Much of the rest is timing, so checks sit shortly
 * before and after the moment at which something should change.
 */
#include "core/bus/messenger.h"
#include "core/edition.h"
#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "frontend/hud/elixir_icon.h"
#include "frontend/hud/ui_slide.h"
#include "levels/flow/level_start.h"
#include "objects/inventory/inventory.h"
#include "support/flat_room.h"
#include "support/game_test.h"
#include "support/white_sprite.h"

namespace skarvel {
namespace {

using namespace std::literals;

const std::string FLAT_ROOM = FlatRoom{.rows = 4, .startColumn = 12}.Xml();

class HudTest : public GameTest {
protected:
    // Root, path and component must all exist when this is called, so the tests use it after
    // StartRoom.
    template <class T>
    static T& Part(const char* root, const char* path) {
        return *Scenes::FindByName(root)->FindChild(path)->Get<T>();
    }

    static UISlide& Panel() { return Part<UISlide>("Hud", "panel"); }

    void Refresh() {
        Messenger<>::Broadcast("UpdateItemCountUI");
        RunFrames(2);
    }

    static bool HeartsAre(std::initializer_list<StateName> states) {
        // Equal ranges also have equal lengths, so a heart too many or too few fails the check as
        // well.
        const auto hearts = Part<ElixirIcon>("Hud", "panel/hearts").Owner().GetAllAtOrBelow<Animator>();
        return std::ranges::equal(hearts, states,
                                  [](const Animator* heart, StateName state) { return heart->IsIn(state); });
    }
};

TEST_F(HudTest, TheGemCounterPadsSingleDigits) {
    StartRoom(FLAT_ROOM);
    const Text& counter = Part<Text>("Hud", "panel/gems/count");
    Flow().m_Inventory->StoreTemp("Greengem", 7);
    Refresh();
    EXPECT_EQ(counter.text, "07");
    // The counter adds both stores, 7 + 105 = 112, and keeps the third digit.
    Flow().m_Inventory->StoreSession("Greengem", 105);
    Refresh();
    EXPECT_EQ(counter.text, "112");
}

TEST_F(HudTest, UsedKeyCardsAreSwipedAwayAfterAWait) {
    StartRoom(FLAT_ROOM);
    const Animator& swipe = Part<Animator>("Hud", "panel/cards/swipe");
    const Object& secondCard = Part<Renderer>("Hud", "panel/cards/b").Owner();
    Flow().m_Inventory->StoreTemp("KeyCard", 2);
    Refresh();
    RunSeconds(1);
    EXPECT_TRUE(secondCard.IsActive());

    Flow().m_Inventory->ClearTempItems();
    Refresh();
    // The wait is bracketed: about 0.55 seconds after the refresh the card is gone but the swipe
    // has not begun, and by 0.7 it plays.
    RunSeconds(0.55f);
    EXPECT_FALSE(secondCard.IsActive());
    EXPECT_FALSE(swipe.IsIn("CardSwipeOverlay"sv));
    RunSeconds(0.15f);
    EXPECT_TRUE(swipe.IsIn("CardSwipeOverlay"sv));
}

TEST_F(HudTest, TheRackShowsANewHeartAndAfterAReloadTheOneJustDrunk) {
    StartRoom(FLAT_ROOM);
    Refresh();
    Flow().m_ElixirBottles = 2;
    Refresh();
    EXPECT_TRUE(HeartsAre({"HeartFull", "HeartAppear"}));

    Flow().m_ElixirBottles = 3;
    // With 3 bottles and 2 used, the first heart is full, the second is the one just drunk and the
    // third was drunk earlier. The reload plays the drinking once; the next refresh settles that
    // heart as empty.
    Flow().m_BottlesUsed = 2;
    Flow().LoadGameScene(0);
    RunFrames(3);
    EXPECT_TRUE(HeartsAre({"HeartFull", "HeartUse", "HeartEmpty"}));
    Refresh();
    EXPECT_TRUE(HeartsAre({"HeartFull", "HeartEmpty", "HeartEmpty"}));
}

TEST_F(HudTest, ThePanelRisesByItselfUnlessHeldOrPaused) {
    StartRoom(FLAT_ROOM);
    // A false result takes the full ten seconds, which is what shows that the panel stays down.
    const auto rises = [this] { return RunUntil([] { return !Panel().IsDown(); }, 10); };
    EXPECT_TRUE(Panel().IsDown());
    EXPECT_TRUE(rises());

    Panel().SlideInAndHold();
    EXPECT_FALSE(rises());
    Panel().SlideIn();
    EXPECT_TRUE(rises());

    Messenger<>::Broadcast("PausePressed");
    EXPECT_FALSE(rises());
    EXPECT_EQ(Part<Text>("Hud", "panel/gems/count").color.a, 1);
}

TEST_F(HudTest, ThePanelStaysAtTheTopEdgeWhenTheWindowChangesShape) {
    StartRoom(FLAT_ROOM);
    Panel().SlideInAndHold();
    for (const PixelSize size : {PixelSize{1024, 768}, {2520, 1080}, {200, 200}}) {
        Screen::SetResolution(size, false);
        RunSeconds(0.5f);
        // The canvas area is laid around its centre, so the edges move with the window's shape:
        // 4:3, 21:9 and a square.
        const Rect screen = Rect::Around(Vec2::ZERO, Panel().Owner().GetAtOrAbove<Canvas>()->Area());
        const Rect counter = Part<Text>("Hud", "panel/gems/count").Bounds();
        EXPECT_TRUE(screen.Contains(counter.max)) << size.width;
        EXPECT_LT(screen.max.y - counter.max.y, 5) << size.width;
    }
}

// A thumb that walks or taps to lay must not make the way out of play flicker.
TEST_F(HudTest, ThePhonesPauseIconStaysInViewUnderTapsAndDragsAndATapOnItPauses) {
    Edition::Select(MOBILE_EDITION);
    StartRoom(FLAT_ROOM);
    const Renderer& icon = Part<Renderer>("Hud", "pause");
    float faintest = 1;
    // Feeds one touch, then samples the icon in each frame of the wait and keeps the lowest
    // opacity, so even a single faint frame shows at the end. With 0 seconds no frame runs, so the
    // first touch has begun and ended before the next frame, as a quick tap.
    const auto fingerThen = [&](TouchPhase phase, Vec2 place, float seconds) {
        Input::Feed(Touch{0, phase, place});
        for (float waited = 0; waited < seconds; waited += Clock::FRAME_SECONDS) {
            RunFrames();
            faintest = std::min(faintest, icon.color.a);
        }
    };
    fingerThen(TouchPhase::BEGAN, {0.5f, 0.5f}, 0);
    fingerThen(TouchPhase::ENDED, {0.5f, 0.5f}, 0.5f);
    fingerThen(TouchPhase::BEGAN, {0.4f, 0.5f}, 0.1f);
    fingerThen(TouchPhase::MOVED, {0.6f, 0.5f}, 2);
    fingerThen(TouchPhase::ENDED, {0.6f, 0.5f}, 0.5f);
    EXPECT_EQ(faintest, 1);

    for (const TouchPhase phase : {TouchPhase::BEGAN, TouchPhase::ENDED}) Input::Feed(Touch{0, phase, {0.03f, 0.95f}});
    RunSeconds(0.1f);
    EXPECT_TRUE(Flow().m_IsPaused);
}

TEST_F(HudTest, AnOverlayThatHidesOnTouchComesBackOnceTheScreenIsLeftAlone) {
    StartRoom(FLAT_ROOM);
    const Renderer& overlay = *MakeSpriteWith("HideOnTap: {image: ., hideTime: 1, fadeTime: 0.5}").Get<Renderer>();
    RunFrames();
    Input::Feed(Touch{0, TouchPhase::BEGAN, {0.5f, 0.5f}});
    RunSeconds(2);
    EXPECT_EQ(overlay.color.a, 0) << "hidden as long as the finger rests";
    Input::Feed(Touch{0, TouchPhase::ENDED, {0.5f, 0.5f}});
    // The hiding time of 1 second counts from the finger's release: at 0.9 the overlay is still
    // hidden, at 1.25 it is about halfway through its fade of 0.5, and at 1.65 it is past the end
    // at 1.5.
    RunSeconds(0.9f);
    EXPECT_EQ(overlay.color.a, 0);
    RunSeconds(0.35f);
    EXPECT_GT(overlay.color.a, 0);
    EXPECT_LT(overlay.color.a, 1);
    RunSeconds(0.4f);
    EXPECT_EQ(overlay.color.a, 1);
}

TEST_F(HudTest, ThePauseIconStaysInViewBesideTheLoweredPanel) {
    Edition::Select(MOBILE_EDITION);
    StartRoom(FLAT_ROOM);
    Flow().m_Inventory->StoreTemp("KeyCard", 4);
    Refresh();
    RunSeconds(1);
    ASSERT_TRUE(Panel().IsDown());
    const Renderer& pause = Part<Renderer>("Hud", "pause");
    EXPECT_EQ(pause.color.a, 1);
    for (const Renderer* card : Part<Renderer>("Hud", "panel/cards/a").Owner().Parent()->GetAllAtOrBelow<Renderer>())
        EXPECT_FALSE(card->IsRunning() && card->Bounds().Overlaps(pause.Bounds())) << card->Owner().Name();
}

TEST_F(HudTest, TheLoadingMessageShowsOnlyForALoad) {
    StartRoom(FLAT_ROOM);
    const Text& message = Part<Text>("LoadingMessage", "text");
    const auto opacityAfterTransition = [&] {
        Messenger<>::Broadcast("TransitionIN");
        RunSeconds(1.3f);
        // The text is invisible if either its own opacity or that of the groups above it is 0, so
        // the product is what counts.
        return message.color.a * message.EffectOfGroups().alpha;
    };
    EXPECT_EQ(opacityAfterTransition(), 0);
    LevelStart::ShowLoadingMessage() = true;
    EXPECT_GT(opacityAfterTransition(), 0.5f);
}

TEST_F(HudTest, TheSaveIconStaysForARealSecondAfterTheLastSave) {
    const Ref<Renderer> icon = Template::Named("SaveIcon").Instantiate().GetAtOrBelow<Renderer>();
    // Game time stands still here, so the icon must count real seconds. The second save starts the
    // wait anew: 1.6 seconds after the first save the icon is still up, and 1.1 after the second
    // it is gone.
    Clock::SetScale(0);
    for (int save = 0; save < 2; ++save) {
        Messenger<>::Broadcast("SaveStarted");
        Messenger<>::Broadcast("SaveComplete");
        RunSeconds(0.8f);
        EXPECT_TRUE(icon->IsEnabled());
    }
    RunSeconds(0.3f);
    EXPECT_FALSE(icon->IsEnabled());
}

}  // namespace
}  // namespace skarvel
