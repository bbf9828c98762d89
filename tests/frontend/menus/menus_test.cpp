/*
 * Tests the title's option pages, the pause menu and the way menu pages take and lose control.
 * Options show their saved values once the pages open, so tests that need odd values save them
 * before OpenOptions; rows are then found by name, stepped with UpdateValue and read as shown text
 * or lit pips. The tests of control send messages such as DisableMenus and look at
 * m_ControlActive, where the time between messages decides the outcome.
 */
#include <algorithm>

#include "core/assets/misc_assets.h"
#include "core/bus/messenger.h"
#include "core/edition.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "engine/data/data_error.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "frontend/localisation/localised_text.h"
#include "frontend/localisation/localization_manager.h"
#include "frontend/menus/choice_filter.h"
#include "frontend/menus/menu.h"
#include "frontend/menus/text_menu_option.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

/// Offers the even choices.
class EvenChoices : public ChoiceFilter {
public:
    bool Offers(int choice) const override { return choice % 2 == 0; }
};

class Menus : public GameTest {
protected:
    // The order matters: managers first, then the camera, then the pages, which get a frame to
    // start before the message is sent. Row and the methods built on it need m_Pages, so they work
    // only after this.
    void OpenOptions() {
        LoadManagers();
        Template::Named("MainCamera").Instantiate();
        m_Pages = &Template::Named("TitlePages").Instantiate();
        RunFrames();
        Messenger<>::Broadcast("GoToOptions");
    }

    Ref<Object> Row(const std::string& name) const { return m_Pages->FindChild("options/sheet/list/rows/" + name); }
    std::string Choice(const std::string& row) const { return Row(row + "/value")->Get<Text>()->text; }

    int FilledPips(const std::string& row) const {
        return std::ranges::count_if(Row(row + "/pips")->GetAllAtOrBelow<Image>(), [](const Image* pip) {
            return pip->sprite == Sprite::Named("menu/pip_lit") || pip->sprite == Sprite::Named("menu/pip_full");
        });
    }

    /// Every text that is up has its translation and all its characters, and fits its box at its full size.
    static void ExpectReadable() {
        for (Text* text : Scenes::FindAll<Text>()) {
            // Texts that aren't up are passed over, so the caller must first open the page it
            // means to check.
            if (!text->IsRunning()) continue;
            SCOPED_TRACE(text->Owner().Path() + ": " + text->text);
            EXPECT_NE(text->text, LocalizationManager::MISSING_TEXT_STRING);
            for (const StyledCharacter& character : ReadPlainText(text->text, text->size))
                EXPECT_TRUE(text->font.Has(character.code));
            // The height is 0 during the measurement so that the box shows the height the text
            // needs, not the one it is allowed. It must be put back, since this is the live text
            // on the page.
            const float allowedHeight = std::exchange(text->height, 0);
            EXPECT_LE(text->Box().Size().y, allowedHeight);
            text->height = allowedHeight;
        }
    }

    Ref<Object> m_Pages;
};

TEST_F(Menus, AnOptionThatSavesUnderAKeyThePreferencesLackFailsAsItLoads) {
    for (const std::string component : {"SliderMenuOption", "TextMenuOption"}) {
        std::string error;
        try {
            Make("O: {components: {" + component + ": {m_PrefsID: MusicVolme}}}");
        } catch (const DataError& thrown) {
            error = thrown.what();
        }
        EXPECT_EQ(error, "text:1: there is no preference key 'MusicVolme' in data/settings/preferences.yaml")
            << component;
    }
}

TEST_F(Menus, SavedChoicesOutOfRangeShowAsTheDefaultsAndVolumesAreClamped) {
    // A choice out of range falls back to its default, while a volume goes to the nearer end: 99
    // lights 10 pips and -1 none.
    for (const std::string_view key : {"Language", "Resolution", "MusicVolume"}) SaveManager::SetInt(key, 99);
    for (const std::string_view key : {"Rumble", "Fullscreen", "SFXVolume"}) SaveManager::SetInt(key, -1);
    OpenOptions();
    RunFrames(2);
    EXPECT_EQ(Choice("language"), "English");
    EXPECT_EQ(Choice("resolution"), "1136 x 640");
    EXPECT_EQ(Choice("vibration"), "On");
    EXPECT_EQ(Choice("fullscreen"), "Off");
    EXPECT_EQ(FilledPips("music"), 10);
    EXPECT_EQ(FilledPips("sound"), 0);
}

TEST_F(Menus, TheResolutionsOfferedAreThoseOfTheSettings) {
    OpenOptions();
    // The row starts on the second entry, its default, so the loop does too. One step after each
    // entry leads past the last and round to the first, hence the saved 0.
    for (const ResolutionOption& size : std::span(MiscAssets::Get().m_ResolutionOptions).subspan(1)) {
        EXPECT_EQ(Choice("resolution"), fmt::format("{} x {}", size.m_Width, size.m_Height));
        Row("resolution")->Get<TextMenuOption>()->UpdateValue(true);
    }
    EXPECT_EQ(SaveManager::GetInt(prefs::RESOLUTION), 0);
}

TEST_F(Menus, AChoiceThatIsWithheldIsSkippedAndWhenSavedShowsAsTheFirstOfferedUntilAnotherIsChosen) {
    // The type must be registered before Make reads a row that names it.
    ComponentTypes::Add<EvenChoices>();
    SaveManager::SetInt(prefs::RESOLUTION, 3);
    LoadManagers();
    struct Ear {
        void Hear(int choice) { heard.push_back(choice); }
        std::vector<int> heard;
    } ear;
    Messenger<int>::AddListener("Rumble", &ear, &Ear::Hear);
    Object& row = Make(R"(
        Row:
          base: OptionChoice
          components:
            EvenChoices: {}
            TextMenuOption:
              m_PrefsID: Resolution
              m_Choices: [{m_DisplayTag: a, m_EventID: Rumble}, {m_DisplayTag: b, m_EventID: Rumble},
                          {m_DisplayTag: c, m_EventID: Rumble}, {m_DisplayTag: d, m_EventID: Rumble}]
    )");
    const auto shown = [&] { return row.FindChild("value")->Get<Text>()->text; };
    EXPECT_EQ(shown(), "a");

    TextMenuOption& option = *row.Get<TextMenuOption>();
    // The odd choices are skipped both ways: from 0 forward to 2, past 3 and round to 0, then back
    // past 3 to 2 and past 1 to 0.
    for (const bool positive : {true, true, false, false}) option.UpdateValue(positive);
    EXPECT_EQ(ear.heard, (std::vector{3, 2, 0, 2, 0}));  // The saved one, not its stand-in, at first.
    EXPECT_EQ(shown(), "a");
    // The ear lives on the stack, so it must be taken off the messenger before the test returns.
    Messenger<int>::RemoveListener("Rumble", &ear, &Ear::Hear);
}

TEST_F(Menus, TheLanguageIsOfferedOnlyByAnEditionThatLetsItBeChosen) {
    for (const Edition& edition : {DESKTOP_EDITION, MOBILE_EDITION}) {
        // Each edition gets a restarted engine, so that the second round doesn't find the managers
        // and pages of the first.
        RestartEngine();
        Edition::Select(edition);
        OpenOptions();
        const Menu& page = *m_Pages->FindChild("options")->Get<Menu>();
        // A withheld row can still be found by its path; it is inactive and absent from the page's
        // items.
        const bool isOffered = std::ranges::count(page.m_Items, Row("language")) == 1;
        EXPECT_EQ(isOffered, !edition.fixedLanguage) << edition.identifier;
        EXPECT_EQ(Row("language")->IsActive(), isOffered) << edition.identifier;
    }
}

TEST_F(Menus, EveryPageIsReadableInEveryLanguage) {
    OpenOptions();
    const Object& pause = Template::Named("PauseMenu").Instantiate();
    Messenger<>::Broadcast("ShowPauseMenu");
    for (int language = 0; language < LANGUAGE_COUNT; ++language) {
        for (const char* event : {"GoToOptions", "AskDataReset", "GoToAchievements"}) {
            Messenger<>::Broadcast(event);
            ExpectReadable();
        }
        for (const char* note : {"pause_dial_note", "pause_picture_saved", "pause_picture_failed", "pause_note"}) {
            pause.FindChild("panel/note")->Get<LocalisedText>()->SetToKey(note);
            ExpectReadable();
        }
        // Moves on to the next language. As many steps as there are languages bring the row round
        // to where it began, ready for the loop below.
        Row("language")->Get<TextMenuOption>()->UpdateValue(true);
    }
    Messenger<>::Broadcast("SignIn");
    for (int language = 0; language < LANGUAGE_COUNT; ++language) {
        // Here the texts are already up when the language changes, so they must follow it without
        // being opened again.
        Row("language")->Get<TextMenuOption>()->UpdateValue(true);
        ExpectReadable();
    }
}

TEST_F(Menus, APageThatIsLeftAsItOpensTakesNoControlButOneThatIsSetAsideGetsItBack) {
    const Menu& page =
        *Make("P: {components: {Menu: {m_EnterTag: In, m_MoveCam: false, m_MoveableParent: .}}}").Get<Menu>();
    const auto hasControlAfter = [&](std::initializer_list<const char*> events) {
        // The messages go out with no frame between them, so in the first check the page is left
        // in the same frame in which it opens. Each check goes on from the state that the one
        // before it left.
        for (const char* event : events) Messenger<>::Broadcast(event);
        RunFrames(2);
        return page.m_ControlActive;
    };
    EXPECT_FALSE(hasControlAfter({"In", "DisableMenus"}));
    EXPECT_TRUE(hasControlAfter({"In"}));
    EXPECT_FALSE(hasControlAfter({"DisableMenus"}));
    EXPECT_TRUE(hasControlAfter({"ReenableMenus"}));
}

TEST_F(Menus, APageLeftWhileTheCameraMovesToItTakesNoControlWhenTheMoveEnds) {
    Template::Named("MainCamera").Instantiate();
    const Menu& page =
        *Make("P: {components: {Menu: {m_EnterTag: In, m_Tween: true, m_CameraLocation: [400, 0]}}}").Get<Menu>();
    for (const bool left : {false, true}) {
        Messenger<>::Broadcast("In");
        RunSeconds(0.2f);
        if (left) Messenger<>::Broadcast("DisableMenus");
        // The 0.7 seconds in all are enough for the move, as the round that isn't left shows by
        // gaining control.
        RunSeconds(0.5f);
        EXPECT_EQ(page.m_ControlActive, !left);
        Messenger<>::Broadcast("DisableMenus");
    }
}

TEST_F(Menus, ThePausePanelSurvivesBeingReopenedWhileItCloses) {
    OpenOptions();
    const Object& pause = Template::Named("PauseMenu").Instantiate();
    for (const char* event : {"ShowPauseMenu", "HidePauseMenu", "ShowPauseMenu"}) {
        Messenger<>::Broadcast(event);
        // The two frames are meant to let a close begin but not end, so that the second opening
        // meets it halfway. The full second below gives a leftover close the time to hide the
        // panel, if one is still running.
        RunFrames(2);
    }
    RunSeconds(1);
    EXPECT_TRUE(pause.FindChild("panel/board")->Get<Image>()->IsRunning());
}

}  // namespace
}  // namespace skarvel
