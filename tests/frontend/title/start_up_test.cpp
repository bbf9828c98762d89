/*
 * Starts the game at its first scene and follows it to the title: the drawing size that the splash
 * picks, its fade, and the moment from which a key cuts the intro short. The waits are counted
 * from the end of Launch(), so they depend on the lengths of the fade and the intro.
 */
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "support/game_test.h"
#include "support/keys.h"

namespace skarvel {
namespace {

class StartUp : public GameTest {
protected:
    void Launch() {
        Scenes::Load("StartUp");
        RunFrames(3);
    }

    void PressAction() {
        TapKey(Key::ENTER);
        RunFrames(2);
    }
};

TEST_F(StartUp, SplashLowersTheResolutionButLeavesTheWindowAlone) {
    // 2560 x 1440 is drawn at a third and 1920 x 1080 at half, while 1516 x 852 stays whole. 3440
    // x 800 stays whole too, so width alone does not decide.
    const std::pair<PixelSize, PixelSize> cases[] = {{{2560, 1440}, {853, 480}},
                                                     {{1920, 1080}, {960, 540}},
                                                     {{1516, 852}, {1516, 852}},
                                                     {{1280, 720}, {1280, 720}},
                                                     {{3440, 800}, {3440, 800}}};
    for (const auto& [window, drawn] : cases) {
        RestartEngine();
        Screen::SetResolution(window, false);
        Launch();
        EXPECT_EQ(Screen::Size(), drawn) << window.width;
        EXPECT_FALSE(Screen::IsFullscreen());
    }
}

TEST_F(StartUp, SplashFadesAndIsGoneOnceTheManagersAreIn) {
    Launch();
    const Ref<CanvasGroup> splash = Scenes::FindByName("Splash")->Get<CanvasGroup>();
    RunSeconds(1.2f);
    EXPECT_NEAR(splash->alpha, 0.5f, 0.05f);
    RunSeconds(1.3f);
    EXPECT_FALSE(splash);
    EXPECT_TRUE(Scenes::FindByName("GameFlow"));
}

TEST_F(StartUp, IntroCanBeSkippedOnlyAfterItsFadeAndOnlyOnce) {
    Launch();
    RunSeconds(2.4f);
    // Comes while the splash is still fading and must not be remembered for later.
    PressAction();
    RunSeconds(2);
    ASSERT_EQ(Scenes::Active(), "StartUp");

    PressAction();
    RunSeconds(1);
    PressAction();
    RunSeconds(0.6f);
    ASSERT_EQ(Scenes::Active(), "MainMenu");
    // The reference empties when its camera is destroyed, which a second load of the title would
    // do.
    const Ref<Camera> titleCamera = Camera::Main();
    RunSeconds(5);
    EXPECT_TRUE(titleCamera) << "the title was loaded twice";
}

}  // namespace
}  // namespace skarvel
