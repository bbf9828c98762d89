/*
 * Plays the title screen through keys, stick and pad buttons, and checks the selection, camera,
 * music and labels that result. The constructor loads the managers; a test then opens the top
 * screen, and OpenMainMenu() goes on from there with a key press and waits until the title hands
 * over control. Loading the scene builds a new title, so m_Title is looked up at each opening.
 * Much depends on timing, since input that comes before control is given must do nothing.
 */
#include "core/bus/messenger.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "engine/anim/movie_clip.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "frontend/title/title_screen.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "support/game_test.h"
#include "support/keys.h"

namespace skarvel {
namespace {

// Height of the camera once it has panned down from the top screen to the menu.
constexpr float MENU_HEIGHT = -400;

class Title : public GameTest {
protected:
    Title() { LoadManagers(); }

    void OpenTopScreen() {
        Scenes::Load("MainMenu");
        RunSeconds(1);
        m_Title = Scenes::Find<TitleScreen>();
    }

    void OpenMainMenu() {
        OpenTopScreen();
        Press(Key::ENTER);
        // A failed ASSERT here leaves this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([this] { return m_Title->IsControlActive(); }));
    }

    // The two frames let the title act on the key before the caller looks at the result.
    void Press(Key key) {
        TapKey(key);
        RunFrames(2);
    }

    void Tilt(float value) {
        Input::Feed(PadAxisChange{PadAxis::LEFT_Y, value});
        RunFrames(3);
    }

    const Text& StartLabel() { return *m_Title->Owner().FindChild("menu/start/label")->Get<Text>(); }
    static MovieClip& Clip(const char* path) {
        return *Scenes::FindByName("Scenery")->FindChild(path)->Get<MovieClip>();
    }
    // A channel without a clip gives an empty name. The tests expect the top screen's music on
    // channel 1 and the menu's on channel 0.
    static std::string Music(int channel) {
        const AudioClip clip = SoundManager::Instance()->MusicTracks()[channel].m_Source->Clip();
        return clip ? std::string(clip.Name()) : "";
    }

    Ref<TitleScreen> m_Title;
};

TEST_F(Title, AButtonWithoutItsLabelIsNamedAndTheOthersStillWork) {
    OpenMainMenu();
    Scenes::FindByName("TitleMenu")->FindChild("menu/options")->GetAtOrBelow<Text>()->Remove();
    Press(Key::DOWN);
    EXPECT_TRUE(TakeError("is missing a label on the button options"));
    // Moves on from the button without a label. The count must stay at 1, so the missing label is
    // reported once and not per key press.
    Press(Key::DOWN);
    EXPECT_EQ(CountLogged("is missing a label on the button options"), 1);
}

TEST_F(Title, FirstPressPansDownAndOnlyThenGivesControl) {
    OpenTopScreen();
    EXPECT_EQ(Music(1), "MainMenuTop");
    // On the top screen Escape counts as the first press and starts the pan. The same key quits
    // once the menu has control.
    Press(Key::ESCAPE);
    RunSeconds(3.8f);
    // The pan is still running after 3.8 seconds, so neither the step down nor the wish to quit
    // may take effect, though the music has already changed.
    Press(Key::DOWN);
    Press(Key::ESCAPE);
    EXPECT_EQ(m_Title->Selection(), 0);
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_EQ(Music(0), "MainMenu");

    RunSeconds(0.3f);
    EXPECT_EQ(Camera::Main()->Position(), Vec2(0, MENU_HEIGHT));
    const Renderer& logo = *Scenes::FindByName("small logo")->Get<Renderer>();
    EXPECT_LT(logo.color.a, 0.5f);
    RunSeconds(1);
    EXPECT_EQ(logo.color, Color::WHITE);
    Press(Key::ESCAPE);
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Title, SelectionWrapsAndLeavesEveryLabelItsShape) {
    OpenMainMenu();
    // From 0, up wraps round to 4, the last of five buttons, and down leads back to 0.
    for (const auto& [key, expected] : {std::pair{Key::UP, 4}, {Key::DOWN, 0}, {Key::DOWN, 1}, {Key::UP, 0}}) {
        Press(key);
        EXPECT_EQ(m_Title->Selection(), expected);
    }
    RunSeconds(0.5f);
    EXPECT_EQ(StartLabel().Owner().LocalScale(), Vec2::ONE);
}

// A short label such as Quit's has its cursor as close as a long one's, not adrift in the middle of the screen.
TEST_F(Title, TheCursorStandsJustLeftOfTheSelectedLabelsFirstLetter) {
    OpenMainMenu();
    const Object& cursor = *Scenes::FindByName("TitleMenu")->FindChild("menu/cursor");
    for (const char* button : {"start", "options", "achievements", "credits", "quit"}) {
        Text& label = *Scenes::FindByName("TitleMenu")->FindChild(fmt::format("menu/{}/label", button))->Get<Text>();
        // Starts at the right edge of the label's box and moves to the leftmost corner of a
        // visible glyph. Blank glyphs are passed over, as they would give an edge where nothing is
        // drawn.
        float ink = label.Box().max.x;
        for (const Glyph& glyph : label.Glyphs())
            for (const Vec2 corner : glyph.corners)
                if (glyph.IsVisible()) ink = std::min(ink, corner.x);
        const Vec2 firstLetter = label.Owner().World().Apply(Vec2{ink, 0});
        EXPECT_NEAR(firstLetter.x - cursor.World().Apply(Vec2::ZERO).x, 14, 1) << button;
        Press(Key::DOWN);
        RunSeconds(0.5f);  // the label's blink is over
    }
}

TEST_F(Title, StickMustReturnToRestBetweenSteps) {
    OpenMainMenu();
    Input::Feed(PadConnection{true});
    // Four tilts make a single step, because the stick goes between -0.7 and -1 without coming
    // back to 0.
    for (const float tilt : {-0.7f, -1.0f, -0.7f, -1.0f}) Tilt(tilt);
    EXPECT_EQ(m_Title->Selection(), 1);
    // Passing through 0 frees the stick for its second step.
    for (const float tilt : {0.0f, -1.0f}) Tilt(tilt);
    EXPECT_EQ(m_Title->Selection(), 2);
}

TEST_F(Title, ButtonFiresOnceUntilControlIsHandedBack) {
    OpenMainMenu();
    Press(Key::DOWN);
    for (const int visits : {1, 2}) {
        Press(Key::ENTER);
        // The second press and the direct call come after the button has fired, so one visit logs
        // one request.
        Press(Key::ENTER);
        m_Title->PressPointedButton();
        EXPECT_EQ(CountLogged("Ad Request:SETTINGS"), visits);

        RunSeconds(1);
        Messenger<>::Broadcast("GoToTitle");
        // Control must still be withheld after 0.4 seconds and be back after 0.6.
        RunSeconds(0.4f);
        EXPECT_FALSE(m_Title->IsControlActive());
        RunSeconds(0.2f);
        EXPECT_TRUE(m_Title->IsControlActive());
        EXPECT_EQ(Camera::Main()->Position(), Vec2(0, MENU_HEIGHT));
    }
}

// Back from the options, the cursor stays on Options: one more step up would otherwise be Quit.
TEST_F(Title, BackFromAPageTheCursorIsOnItsButtonButTheTopScreenStartsAnew) {
    OpenMainMenu();
    Press(Key::DOWN);
    Press(Key::ENTER);
    RunSeconds(1);
    Messenger<>::Broadcast("GoToTitle");
    ASSERT_TRUE(RunUntil([this] { return m_Title->IsControlActive(); }));
    EXPECT_EQ(m_Title->Selection(), 1);

    OpenMainMenu();
    EXPECT_EQ(m_Title->Selection(), 0);
}

TEST_F(Title, MakersButtonJoinsTheListOnceItHasAnAddress) {
    WriteData("settings/maker.yaml", "address: not-a-web-address");
    OpenMainMenu();
    // Up from the first button wraps to the last, which is the maker's now that an address is set.
    Press(Key::UP);
    Press(Key::ENTER);
    EXPECT_EQ(CountLogged("not-a-web-address"), 1);
    // This button opens no page to come back from, so control has to return by itself within a
    // second.
    EXPECT_TRUE(RunUntil([this] { return m_Title->IsControlActive(); }, 1));
}

TEST_F(Title, OffersToContinueASavedGameExceptInTheDemo) {
    // The labels are compared as English text, so the language is fixed first.
    SaveManager::SetInt(prefs::LANGUAGE, 0);
    OpenMainMenu();
    EXPECT_EQ(StartLabel().text, "New game");
    SaveManager::SetInt(prefs::TUTORIAL_DONE, 1);
    OpenMainMenu();
    EXPECT_EQ(StartLabel().text, "Continue");

    // In the demo, opening the title clears the saved game, and the finished tutorial with it, so
    // the label goes back to a new game.
    Flow().m_Importer->m_DemoMode = true;
    OpenMainMenu();
    EXPECT_EQ(CountLogged("GAME DATA CLEARED"), 1);
    EXPECT_EQ(StartLabel().text, "New game");
    Messenger<>::Broadcast("GoToTitle");
    EXPECT_EQ(StartLabel().text, "New game");
}

TEST_F(Title, RestartOfTheTopMusicDoesNotWipeTheMenus) {
    OpenTopScreen();
    Messenger<>::Broadcast("GoToTitle");
    Press(Key::ENTER);
    RunSeconds(2);
    EXPECT_EQ(Music(0), "MainMenu");
}

TEST_F(Title, OnlyTheClipsOfTheScreenInViewReplay) {
    OpenTopScreen();
    // Waits for the clip to stop before it times the next start, so a clip that is already playing
    // does not count as a replay.
    const auto startsWithin = [this](const char* path, float seconds) {
        return RunUntil([path] { return !Clip(path).IsPlaying(); }) &&
               RunUntil([path] { return Clip(path).IsPlaying(); }, seconds);
    };
    for (int play = 0; play < 2; ++play) EXPECT_TRUE(startsWithin("logo/glint", 4.1f));
    EXPECT_FALSE(startsWithin("ground/plum", 5));

    Press(Key::ENTER);
    for (int play = 0; play < 2; ++play) EXPECT_TRUE(startsWithin("ground/plum", 4.1f));
    EXPECT_FALSE(startsWithin("logo/glint", 5));
}

TEST_F(Title, AGamepadsStartButtonStartsTheGameAndNeverQuits) {
    OpenTopScreen();
    for (int press = 0; press < 2; ++press) {
        // The press and the release are both fed, so that the second round is a new press. The
        // first leads to the menu and the second starts the game.
        for (const bool down : {true, false}) Input::Feed(PadButtonChange{PadButton::START, down});
        RunSeconds(5);
    }
    EXPECT_FALSE(Application::IsQuitting());
    EXPECT_EQ(Scenes::Active(), "InGame");
}

}  // namespace
}  // namespace skarvel
