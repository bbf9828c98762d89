/*
 * Holds the player's settings in members, copies every change to the store and acts on the bus
 * events that carry new choices. Enabling subscribes first, then loads the saved values, then
 * applies the saved screen mode. Choice events pass through `Choose`, which drops an index equal
 * to the member, while volume events go straight to their setters. The mode and the resolution
 * depend on each other, so they are stored together from the members.
 */
#include "frontend/settings/options_manager.h"

#include "core/assets/misc_assets.h"
#include "core/bus/messenger.h"
#include "core/edition.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "frontend/localisation/localization_manager.h"
#include "frontend/services/social_manager.h"
#include "frontend/settings/standalone_screen.h"
#include "levels/flow/level_start.h"

namespace skarvel {
namespace {

// The bus events that change the settings, each named as the preference key of its setting.
constexpr char MUSIC_VOLUME_EVENT[] = "MusicVolume";
constexpr char SFX_VOLUME_EVENT[] = "SFXVolume";
constexpr char FULLSCREEN_EVENT[] = "Fullscreen";
constexpr char RESOLUTION_EVENT[] = "Resolution";
constexpr char RUMBLE_EVENT[] = "Rumble";

// `StandaloneScreen::SetResolution` treats the same index 0 as the full screen, so the two must
// stay in step.
constexpr int FULL_SCREEN_RESOLUTION = 0;
/// The size that the window opens with.
constexpr int DEFAULT_RESOLUTION = 1;
constexpr int ON_OR_OFF_CHOICES = 2;

// A saved value outside 0 to `choiceCount` - 1 gives the fallback: 5 saved for a setting of 2
// choices with fallback 1 gives 1. The fallback itself is not checked.
int SavedChoice(const PreferenceName& key, int choiceCount, int fallback) {
    const int saved = Preferences::GetInt(key, fallback);
    return saved >= 0 && saved < choiceCount ? saved : fallback;
}

// Unlike a choice, a volume out of range is pulled to the nearest end: 14 becomes 10 and -3
// becomes 0. With nothing saved it is full.
int SavedVolume(const PreferenceName& key) {
    return Clamp(Preferences::GetInt(key, OptionsManager::VOLUME_MAX), 0, OptionsManager::VOLUME_MAX);
}

// Returns the clamped step, so that the caller's member and the store hold the same value.
int StoreVolume(const PreferenceName& key, int step) {
    step = Clamp(step, 0, OptionsManager::VOLUME_MAX);
    SaveManager::SetInt(key, step);
    if (LevelStart::Instance()->IsDemo()) SaveManager::Save();
    return step;
}

// Broadcasts the new volume instead of storing it, so that every listener of the event hears of
// it, this manager included. The earlier level is not remembered: 7 goes to 0, and the next toggle
// goes to 10.
void ToggleVolume(const char* event, const PreferenceName& key) {
    Messenger<int>::Broadcast(event, SaveManager::GetInt(key) < 1 ? OptionsManager::VOLUME_MAX : 0);
}

}  // namespace

void OptionsManager::Describe(Schema<OptionsManager>& schema) {
    schema.Field("m_InactiveColor", &OptionsManager::m_InactiveColor)
        .Field("m_ActiveColor", &OptionsManager::m_ActiveColor);
}

void OptionsManager::OnCreate() {
    Owner().KeepAcrossScenes();
    if (LevelStart::Instance()->IsDemo()) {
        // Going through the setters stores the full volume too, so a later `Load` reads the same
        // value back.
        MusicVol(VOLUME_MAX);
        SoundVol(VOLUME_MAX);
    }
    SocialManager::Init();
}

void OptionsManager::OnEnable() {
    Log::Info("OPTIONS MANAGER ENABLE");
    Singleton::OnEnable();
    Listen<MUSIC_VOLUME_EVENT>(this, &OptionsManager::MusicVol);
    Listen<SFX_VOLUME_EVENT>(this, &OptionsManager::SoundVol);
    Listen<"MusicToggle">(this, &OptionsManager::MusicToggle);
    Listen<"SFXToggle">(this, &OptionsManager::SoundToggle);
    Listen<FULLSCREEN_EVENT>(this, &OptionsManager::Choose<&OptionsManager::m_FullScreen, &OptionsManager::Fullscreen>);
    Listen<RESOLUTION_EVENT>(this, &OptionsManager::Choose<&OptionsManager::m_Resolution, &OptionsManager::Resolution>);
    Listen<LANGUAGE_EVENT>(this, &OptionsManager::Choose<&OptionsManager::m_Language, &OptionsManager::Language>);
    Listen<RUMBLE_EVENT>(this, &OptionsManager::Choose<&OptionsManager::m_Rumble, &OptionsManager::Rumble>);
    Load();
    // Must follow `Load`, since it decides from the loaded mode and resolution.
    ApplySavedScreen();
}

// Fills the members directly and not through the setters, so loading writes nothing back and
// announces nothing.
void OptionsManager::Load() {
    const int resolutionCount = static_cast<int>(MiscAssets::Get().m_ResolutionOptions.size());
    m_MusicVolume = SavedVolume(prefs::MUSIC_VOLUME);
    m_SoundVolume = SavedVolume(prefs::SFX_VOLUME);
    m_FullScreen = SavedChoice(prefs::FULLSCREEN, ON_OR_OFF_CHOICES, WINDOWED);
    // The bound is the length of the list in the assets: with 4 entries, a saved 4 falls back to
    // 1.
    m_Resolution = SavedChoice(prefs::RESOLUTION, resolutionCount, DEFAULT_RESOLUTION);
    m_Rumble = SavedChoice(prefs::RUMBLE, ON_OR_OFF_CHOICES, 0);
    m_Language = SavedChoice(prefs::LANGUAGE, LANGUAGE_COUNT, LocalizationManager::LanguageIndexSystem());
}

void OptionsManager::ApplySavedScreen() const {
    // The window already opens in this state, so setting it again is left out.
    const bool isAsOpened = m_FullScreen == WINDOWED && m_Resolution == DEFAULT_RESOLUTION;
    if (Edition::Current().isMobile || isAsOpened) return;
    StandaloneScreen::SetResolution(m_Resolution, MiscAssets::Get());
    // Comes second because the call before it picks the mode from the index alone. With resolution
    // 0 saved as `WINDOWED`, that call asks for the full screen and this one returns to a window.
    Screen::SetFullscreen(m_FullScreen == FULL_SCREEN);
}

void OptionsManager::MusicVol(int step) {
    m_MusicVolume = StoreVolume(prefs::MUSIC_VOLUME, step);
}

void OptionsManager::SoundVol(int step) {
    m_SoundVolume = StoreVolume(prefs::SFX_VOLUME, step);
}

void OptionsManager::MusicToggle() {
    ToggleVolume(MUSIC_VOLUME_EVENT, prefs::MUSIC_VOLUME);
}

void OptionsManager::SoundToggle() {
    ToggleVolume(SFX_VOLUME_EVENT, prefs::SFX_VOLUME);
}

void OptionsManager::Fullscreen(int index) {
    // Must come before the member is set, because `Resolution` overwrites the mode. For index 1 it
    // leaves `m_FullScreen` at 0, the next line makes it 1, and the second `StoreScreen` replaces
    // what the first one wrote.
    Resolution(FULL_SCREEN_RESOLUTION);
    m_FullScreen = index;
    StoreScreen();
    Screen::SetFullscreen(index == FULL_SCREEN);
}

void OptionsManager::Resolution(int index) {
    // A resolution also decides the mode, and the next start must come up in that one.
    m_Resolution = index;
    m_FullScreen = index == FULL_SCREEN_RESOLUTION ? FULL_SCREEN : WINDOWED;
    StoreScreen();
    // `StandaloneScreen` listens for this and changes the real screen; here the choice is just
    // recorded.
    Messenger<int>::Announce("OnResolutionChanged", index);
}

// Writes what the members hold, so a caller sets both of them first.
void OptionsManager::StoreScreen() const {
    SaveManager::SetInt(prefs::FULLSCREEN, m_FullScreen);
    SaveManager::SetInt(prefs::RESOLUTION, m_Resolution);
    Messenger<>::Announce("OnScreenSettingsChanged");
}

void OptionsManager::Language(int index) {
    m_Language = index;
    Log::Info("LANGUAGE SET:{}", index);
    SaveManager::SetInt(prefs::LANGUAGE, index);
    // Sent last, so that a listener which reads the setting finds the new language.
    Messenger<>::Broadcast("OnLanguageChanged");
}

void OptionsManager::Rumble(int index) {
    m_Rumble = index;
    SaveManager::SetInt(prefs::RUMBLE, index);
}

// The members still hold the values after an erase, so they are the source here. The language and
// the resolution skip their own setters, which would announce a change that has not happened.
void OptionsManager::RestoreAll() {
    MusicVol(m_MusicVolume);
    SoundVol(m_SoundVolume);
    StoreScreen();
    SaveManager::SetInt(prefs::LANGUAGE, m_Language);
    Rumble(m_Rumble);
}

}  // namespace skarvel
