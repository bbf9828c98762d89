/*
 * Scrolls the credits up by a fixed distance a frame until their whole height has passed.
 * OnFirstFrame() starts the music, fills in the text, measures it and hides it; OnFrame() counts a
 * few frames down, shows the text and then scrolls. The end of the scroll, a press and the
 * "ExitCredits" message all lead to ExitCredits(), which acts once.
 */
#include "frontend/ending/credits_text.h"

#include "core/bus/messenger.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sounds.h"
#include "engine/base/log.h"
#include "engine/data/data_files.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "frontend/ending/credits_markup.h"
#include "frontend/localisation/localization_manager.h"

namespace skarvel {
namespace {

/// How many units below the middle of the screen the text starts.
constexpr float offScreenY = 213;
/// Frames before the scroll starts.
constexpr int OVERRIDE_DELAY = 3;
constexpr float REVEAL_SECONDS = 0.5f;
constexpr float MUSIC_IN_SECONDS = 1;
constexpr float MUSIC_OUT_SECONDS = 0.5f;

void StartMusic(SoundManager& sound) {
    sound.WipeChannels();
    // Starts at volume 0, so that the tween below brings it in from silence.
    sound.PlayMusic(music::CHASE, SoundManager::ADDED_CHANNEL, 0);
    sound.TweenMusicVolume(SoundManager::ADDED_CHANNEL, 1, MUSIC_IN_SECONDS, false);
}

void Silence(SoundManager& sound) {
    sound.TweenAllMusic(0, MUSIC_OUT_SECONDS, false);
    sound.FadeOutAllSounds();
    sound.WipeChannels();
}

}  // namespace

void CreditsText::Describe(Schema<CreditsText>& schema) {
    schema.Field("m_Text", &CreditsText::m_Text)
        .Field("m_CreditsFile", &CreditsText::m_CreditsFile)
        .Field("m_ScrollTransform", &CreditsText::m_ScrollTransform)
        .Field("canvas", &CreditsText::canvas)
        .Field("m_HeaderSize", &CreditsText::m_HeaderSize)
        .Field("m_BodySize", &CreditsText::m_BodySize)
        .Field("m_HeaderColor", &CreditsText::m_HeaderColor)
        .Field("m_BodyColor", &CreditsText::m_BodyColor)
        .Field("m_ScrollSpeed", &CreditsText::m_ScrollSpeed)
        .Field("m_Menu", &CreditsText::m_Menu)
        .Field("m_ScreenEffect", &CreditsText::m_ScreenEffect)
        .Checked(&CreditsText::CheckKeys);
}

void CreditsText::CheckKeys(const DataNode& map) const {
    // An object with no credits file set has no keys to check.
    if (!m_CreditsFile.empty()) CheckCreditsKeys(map.PlaceOf("m_CreditsFile"), DataFiles::Read(m_CreditsFile));
}

void CreditsText::OnFirstFrame() {
    StartMusic(*SoundManager::Instance());
    canvas->camera = Camera::Main();
    SetText();
    // Must follow SetText(), as the height depends on the text and its font. A text 1000 units
    // high has 1213 to go, from 213 below the starting origin to 1000 above it.
    m_ScrollDist = m_Text->PreferredSize().y + offScreenY;

    Listen<"ExitCredits">(this, &CreditsText::ExitCredits);
    m_ScreenEffect->SlideAttributeTo1(REVEAL_SECONDS);
    m_Menu->Enter();
    overrideCount = OVERRIDE_DELAY;
    // Hidden until CountDownToScroll() has put it in its starting place.
    m_ScrollTransform->SetActive(false);
}

void CreditsText::SetText() {
    m_Text->font = LocalizationManager::GetLocalizedFontAsset();
    // Keys are replaced before the lines are styled, so a colon that comes from a translation also
    // makes its line a header.
    m_Text->text = CreditsMarkup(LocaliseCredits(DataFiles::Read(m_CreditsFile)), {m_HeaderSize, m_HeaderColor},
                                 {m_BodySize, m_BodyColor});
}

void CreditsText::OnFrame() {
    if (overrideCount > 0)
        CountDownToScroll();
    else
        Scroll();
    if (Input::AnyPressed()) ExitCredits();
}

void CreditsText::CountDownToScroll() {
    // From 3, the first two calls only count; the third shows the text, and scrolling begins with
    // the call after it.
    if (--overrideCount > 0) return;
    m_ScrollTransform->SetActive(true);
    m_ScrollTransform->SetLocalPosition({0, -offScreenY});
}

void CreditsText::Scroll() {
    // Tested before the move, so the last step may overshoot by less than one m_ScrollSpeed.
    if (m_ScrollDist <= 0) return ExitCredits();
    m_ScrollDist -= m_ScrollSpeed;
    m_ScrollTransform->SetLocalPosition(m_ScrollTransform->LocalPosition() + Vec2{0, m_ScrollSpeed});
}

void CreditsText::ExitCredits() {
    // The scroll's end and a press can both arrive in one frame, and OnFrame() may run again after
    // that; without this the title would be asked for more than once.
    if (std::exchange(finished, true)) return;
    Log::Info("CREDITS FINISHED");
    Silence(*SoundManager::Instance());
    Messenger<>::RemoveListener("ExitCredits", this, &CreditsText::ExitCredits);
    Messenger<>::Broadcast("GoToMainMenu");
}

}  // namespace skarvel
