/*
 * Moves the title between its top screen and the main menu, with the camera, the music and the
 * start option's label following along. `StartMenu` gives up `m_OnTopScreen` at once, but
 * `m_ControlActive` is set only when the camera has arrived, and until then the buttons do not
 * react. `GoToOptions` takes control away, and the "GoToTitle" event gives it back through
 * `ReturnToMainMenu`. If that event arrives while the top screen is still showing, that screen is
 * restarted instead.
 */
#include "frontend/title/title_screen.h"

#include "core/assets/platform_gate.h"
#include "core/bus/messenger.h"
#include "core/bus/senders.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/input/input.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "frontend/localisation/text_keys.h"
#include "frontend/services/qzsdk_proxy.h"
#include "levels/flow/level_start.h"

namespace skarvel {
namespace {

// The two tracks have a channel each, so that one can fade out while the other fades in.
constexpr int MENU_CHANNEL = SoundManager::THEME_CHANNEL;
constexpr int TOP_CHANNEL = SoundManager::ADDED_CHANNEL;
constexpr float TOP_MUSIC_IN_SECONDS = 3;
constexpr float TOP_MUSIC_OUT_SECONDS = 4;
constexpr float MENU_MUSIC_IN_SECONDS = 2;
constexpr float MUSIC_RESTART_SECONDS = 1;

constexpr const char* PAN_ID = "titlePanDown";
constexpr float PAN_SECONDS = 4;
constexpr float RETURN_SECONDS = 0.5f;
constexpr float SLIDE_AWAY_SECONDS = 1;
// The prompt leaves by stretching sideways while its height shrinks to almost nothing.
constexpr Vec2 PROMPT_GONE_SCALE{1.4f, 0.001f};
constexpr float PROMPT_SQUASH_SECONDS = 0.1f;

bool HasGameToContinue() {
    // The presence of the key is what counts, not its value.
    return SaveManager::HasKey(prefs::TUTORIAL_DONE);
}

}  // namespace

void TitleScreen::Describe(Schema<TitleScreen>& schema) {
    schema.Field("m_Camera", &TitleScreen::m_Camera)
        .Field("m_MainMenuPos", &TitleScreen::m_MainMenuPos)
        .Field("m_PanDownPos", &TitleScreen::m_PanDownPos)
        .Field("m_Buttons", &TitleScreen::m_Buttons)
        .Field("m_TopScreenStart", &TitleScreen::m_TopScreenStart)
        .Field("m_StartOption", &TitleScreen::m_StartOption)
        .Field("m_Cursor", &TitleScreen::m_Cursor)
        .Field("m_CursorDist", &TitleScreen::m_CursorDist)
        .Field("m_ActiveColor", &TitleScreen::m_ActiveColor)
        .Field("m_InactiveColor", &TitleScreen::m_InactiveColor)
        .Field("fadeIns", &TitleScreen::fadeIns)
        .Method("StartMenu", &TitleScreen::StartMenu)
        .Method("SelectPointedButton", &TitleScreen::SelectPointedButton)
        .Method("PressPointedButton", &TitleScreen::PressPointedButton);
}

// The result may be null, so callers test it before use.
SendMessage* TitleScreen::MessageOf(const Object& button) const {
    return Found(button.Get<SendMessage>(), *this, fmt::format("a message on the button {}", button.Name()));
}

void TitleScreen::OnCreate() {
    // Must be set before `PlayTopMusic`, which works through it.
    m_LocalSoundManager = SoundManager::Instance();
    PlayTopMusic(TOP_MUSIC_IN_SECONDS);
}

void TitleScreen::OnEnable() {
    Listen<"GoToTitle">(this, &TitleScreen::StartingTitle);
    Listen<"GoToOptions">(this, &TitleScreen::GoToOptions);
    Listen<"SlideDown">(this, &TitleScreen::SlideDown);
}

// Only now have the buttons that do not belong here all switched themselves off.
void TitleScreen::OnFirstFrame() {
    PlatformActiveOn::RemoveUnsupported(m_Buttons);
    // Inactive buttons leave the list, so that the selection index counts just those that can be
    // seen. The selection is drawn afterwards, from the final list.
    std::erase_if(m_Buttons, [](const Ref<Object>& button) { return !button->IsActive(); });
    UpdateSelection(false);
}

void TitleScreen::OnFrame() {
    if (m_OnTopScreen && (Input::Pressed("Action") || Input::Pressed("Escape") || Input::Pressed("Action2")))
        StartMenu();
    // The press that leaves the top screen cannot also press a button, because control stays off
    // until the pan is over.
    if (m_ControlActive) RunMainMenu();
}

void TitleScreen::StartMenu() {
    // The old value is returned while the flag is cleared, so a second press during the pan does
    // nothing.
    if (!std::exchange(m_OnTopScreen, false)) return;
    if (LevelStart::Instance()->IsDemo()) Messenger<>::Broadcast("ResetData");
    LevelStart::Instance()->DestroyOldLevels(true);
    Messenger<>::Broadcast("GoingToMainMenuFromTop");
    // Looked up after the demo's "ResetData" broadcast, so the label reflects the store as the
    // reset left it.
    LabelStartOption(HasGameToContinue());
    if (LevelStart::Instance()->IsDemo()) Messenger<>::Broadcast("SetIntroPlayedForDemo");

    Animate(*m_TopScreenStart).Scale(PROMPT_GONE_SCALE, PROMPT_SQUASH_SECONDS).OnComplete([this] {
        m_TopScreenStart->SetActive(false);
    });
    CrossFadeToMenuMusic();
    // The id lets `GoToOptions` stop this pan together with its completion.
    Animate(*m_Camera).MoveY(m_MainMenuPos, PAN_SECONDS).Easing(Ease::IN_OUT_SINE).Id(PAN_ID).OnComplete([this] {
        m_ControlActive = true;
    });
    RequestSound(sounds::MENU_NAV_SELECT);
}

void TitleScreen::StartingTitle() {
    m_AxisUsed = false;
    // Back from a page, the cursor stays on the button that opened it; the top screen starts from the first.
    if (m_OnTopScreen) m_CurrentSelectionIndex = 0;
    UpdateSelection(false);
    if (m_OnTopScreen)
        RestartTopScreen();
    else
        ReturnToMainMenu();
    // Every button's fired mark is cleared on the way back, and a button without a message is
    // passed over.
    for (const Ref<Object>& button : m_Buttons)
        if (SendMessage* message = MessageOf(*button)) message->SetHasFired(false);
}

void TitleScreen::RestartTopScreen() {
    // Both channels are faded, whichever of them is playing.
    for (const int channel : {MENU_CHANNEL, TOP_CHANNEL})
        m_LocalSoundManager->TweenMusicVolume(channel, 0, MUSIC_RESTART_SECONDS, false);
    // A second return within the second replaces the pending restart, so that the music is not
    // wiped and started twice.
    m_MusicRestart.Kill();
    // Waits as long as the fade above takes, so the channels are silent when they are wiped.
    m_MusicRestart = After(MUSIC_RESTART_SECONDS, [this] {
        m_LocalSoundManager->WipeChannels();
        PlayTopMusic(MUSIC_RESTART_SECONDS);
    });
    m_Camera->SetPosition(Vec2::ZERO);
}

void TitleScreen::ReturnToMainMenu() {
    Animate(*m_Camera).Move({0, m_MainMenuPos}, RETURN_SECONDS).Easing(Ease::OUT_CUBIC).OnComplete([this] {
        // Control waits for the slide to end and then for one more frame, so that input from the
        // frame of arrival does not reach the menu.
        Start(ActivateControlNextFrame());
    });
    if (LevelStart::Instance()->IsDemo()) Messenger<>::Broadcast("SetIntroPlayedForDemo");
    // In the demo the option reads `NEW_GAME` here, whatever has been saved.
    LabelStartOption(!LevelStart::Instance()->IsDemo() && HasGameToContinue());
}

Routine TitleScreen::ActivateControlNextFrame() {
    co_await NextFrame();
    m_ControlActive = true;
}

void TitleScreen::GoToOptions() {
    m_ControlActive = false;
    // If the pan were left running, its completion would turn control back on while the options
    // are open.
    Tweens::Kill(PAN_ID);
    QZSDKProxy::AdRequest(QZSDKProxy::RequestOrigin::SETTINGS);
}

void TitleScreen::SlideDown() {
    Animate(*m_Camera).MoveY(m_PanDownPos, SLIDE_AWAY_SECONDS).Easing(Ease::IN_QUAD);
}

// Starts the track and then brings its channel up to 1 over `fadeSeconds`, which is 3 when the
// title is created and 1 after a restart.
void TitleScreen::PlayTopMusic(float fadeSeconds) const {
    m_LocalSoundManager->PlayMusic(m_LocalSoundManager->FetchMusic(music::MAIN_MENU_TOP), TOP_CHANNEL, 0);
    m_LocalSoundManager->TweenMusicVolume(TOP_CHANNEL, 1, fadeSeconds, false);
}

void TitleScreen::CrossFadeToMenuMusic() const {
    // Were the top screen's music about to start over, it would wipe the menu's.
    m_MusicRestart.Kill();
    // The fades overlap: after 2 seconds the menu's music is at its full level, while the top
    // screen's needs 2 more to die away.
    m_LocalSoundManager->TweenMusicVolume(TOP_CHANNEL, 0, TOP_MUSIC_OUT_SECONDS, true);
    m_LocalSoundManager->PlayMusic(m_LocalSoundManager->FetchMusic(music::MAIN_MENU), MENU_CHANNEL, 0);
    m_LocalSoundManager->TweenMusicVolume(MENU_CHANNEL, 1, MENU_MUSIC_IN_SECONDS, false);
}

void TitleScreen::LabelStartOption(bool canContinue) const {
    // Data may leave the option unset, and then there is nothing to label.
    if (m_StartOption) m_StartOption->SetToKey(canContinue ? text_keys::CONTINUE : text_keys::NEW_GAME);
}

}  // namespace skarvel
