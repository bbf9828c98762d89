/*
 * Prepares the SoundManager and holds its settings. On creation it builds the tables of clips by
 * tag, gathers the music tracks, adds the effect channels and loads the player's volumes and
 * switches. After that, messages on the bus bring in requests for effects and changes of volume.
 * The fetch methods turn a tag into a clip for the code that plays it, and the master volumes and
 * switches set here are shared with that code.
 */
#include "core/sound/sound_manager.h"

#include <algorithm>

#include "core/bus/messenger.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "core/utils/utils.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/component_type.h"
#include "levels/import/map_importer.h"

namespace skarvel {
namespace {

constexpr int FULL_VOLUME_STEP = 10;
constexpr float HEARD_VOLUME = 0.01f;

using AudioItem = SoundManager::AudioItem;

std::vector<AudioItem> MakeTable(const std::vector<TaggedClips>& baked) {
    std::vector<AudioItem> table;
    for (const auto& [tag, clips] : baked) table.push_back({tag, clips});
    return table;
}

// The match is exact and the first entry wins. The pointer leads into the table, so it holds only
// while the table is unchanged; both tables are filled once, in OnCreate.
const AudioItem* FindItem(const std::vector<AudioItem>& table, std::string_view tag) {
    const auto item = std::ranges::find(table, tag, &AudioItem::m_Tag);
    return item == table.end() ? nullptr : &*item;
}

// Step 7 gives 0.7; steps outside 0 to 10 are held at the ends, so 12 gives 1 and -3 gives 0.
float VolumeOfStep(int step) {
    return static_cast<float>(std::clamp(step, 0, FULL_VOLUME_STEP)) / FULL_VOLUME_STEP;
}

// Writes the value back even when it was only the fallback, so that the key is stored from the
// first run on.
int LoadOrStore(std::string_view key, int fallback) {
    const int value = Preferences::GetInt(key, fallback);
    SaveManager::SetInt(key, value);
    return value;
}

}  // namespace

void SoundManager::Describe(Schema<SoundManager>& schema) {
    schema.Field("m_LogSounds", &SoundManager::m_LogSounds)
        .Field("m_DefaultPitchShift", &SoundManager::m_DefaultPitchShift)
        .Field("m_SfxFrameDelay", &SoundManager::m_SfxFrameDelay)
        .Field("m_ChannelCount", &SoundManager::m_ChannelCount)
        .Field("m_ChannelsObject", &SoundManager::m_ChannelsObject)
        .Method("toggleMusic", &SoundManager::toggleMusic)
        .Method("toggleSound", &SoundManager::toggleSound)
        .Method("DEBUG_FadeUpTrack2", &SoundManager::DEBUG_FadeUpTrack2)
        .Method("DEBUG_FadeDownTrack2", &SoundManager::DEBUG_FadeDownTrack2);
}

// The tables come first because FetchSound and its kin search them. The object is kept across
// scenes, and its audio sources and channels with it.
void SoundManager::OnCreate() {
    m_SoundItems = MakeTable(AudioClips::Effects());
    m_MusicItems = MakeTable(AudioClips::Music());
    CreateChannels();
    Owner().KeepAcrossScenes();
    LoadPreferences();
}

void SoundManager::OnEnable() {
    // This override replaces the base's own OnEnable, so the base must be called by hand.
    Singleton::OnEnable();
    Listen<"PlaySound">(this, &SoundManager::OnPlaySound);
    Listen<"PlaySoundPitched">(this, &SoundManager::OnPlaySoundPitched);
    Listen<"MusicVolume">(this, &SoundManager::OnMusicVolume);
    Listen<"SFXVolume">(this, &SoundManager::OnSfxVolume);
}

// StartEffect sets both counters back to 0. With a delay of 2 frames, a repeat at 0 or 1 is
// refused and one at 2 plays.
void SoundManager::OnFrame() {
    ++m_LastSoundTimer;
    ++m_LastSoundNameTimer;
}

void SoundManager::CreateChannels() {
    // A track's place in this list is its music channel number, so the order of the sources on the
    // object matters.
    for (AudioSource* source : Owner().GetAll<AudioSource>()) m_MusicTracks.push_back({.m_Source = source});
    if (!m_ChannelsObject) m_ChannelsObject = &Object::Create("channels", &Owner());
    for (int index = 0; index < m_ChannelCount; ++index)
        m_SoundSources.push_back(&m_ChannelsObject->Add<AudioSource>());
}

void SoundManager::LoadPreferences() {
    // On a show floor every visitor starts at full volume, whatever the last one chose.
    const Ref<MapImporter> importer = Scenes::Find<MapImporter>();
    const bool isDemo = importer && importer->m_DemoMode;
    // The full steps have to be stored before the volumes are read below. The two on and off
    // switches are left as the player set them.
    if (isDemo)
        for (const PreferenceName* key : {&prefs::MUSIC_VOLUME, &prefs::SFX_VOLUME})
            SaveManager::SetInt(*key, FULL_VOLUME_STEP);

    m_MasterMusicVolume = VolumeOfStep(LoadOrStore(prefs::MUSIC_VOLUME, FULL_VOLUME_STEP));
    m_MasterSFXVolume = VolumeOfStep(LoadOrStore(prefs::SFX_VOLUME, FULL_VOLUME_STEP));
    m_MusicEnabled = LoadOrStore(prefs::MUSIC_ENABLED, 1);
    m_SfxEnabled = LoadOrStore(prefs::SFX_ENABLED, 1);
    if (isDemo) SaveManager::Save();
}

void SoundManager::OnMusicVolume(int step) {
    m_MasterMusicVolume = VolumeOfStep(step);
    // A track that is neither playing nor above 0.01 stays silent, so a layer waiting at 0 does
    // not break in when the slider moves. The others take the master volume itself, not a share of
    // it.
    for (const MusicTrack& track : m_MusicTracks)
        if (track.m_IsPlaying || track.m_Source->volume > HEARD_VOLUME) track.m_Source->volume = m_MasterMusicVolume;
}

void SoundManager::OnSfxVolume(int step) {
    m_MasterSFXVolume = VolumeOfStep(step);
    // Only lowers what is sounding: a channel at 0.85 drops to 0.5 for step 5. A raise is heard
    // from the next play on, since StartEffect works the volume out anew.
    for (AudioSource* source : m_SoundSources) source->volume = std::min(source->volume, m_MasterSFXVolume);
}

// Music stops whichever way the switch goes; turning it on starts nothing here.
void SoundManager::toggleMusic() {
    StopMusic();
    m_MusicEnabled = !m_MusicEnabled;
    SaveManager::SetInt(prefs::MUSIC_ENABLED, m_MusicEnabled);
}

void SoundManager::toggleSound() {
    // The fade is for turning off only. Once the switch is 0, StartEffect refuses new effects.
    if (m_SfxEnabled) FadeOutAllSounds();
    m_SfxEnabled = !m_SfxEnabled;
    SaveManager::SetInt(prefs::SFX_ENABLED, m_SfxEnabled);
}

AudioClip SoundManager::FetchSound(std::string_view tag) const {
    // Taking the first clip every time lets a caller fetch a loop's clip early and later recognise
    // it on a channel. An item needs at least one clip.
    if (const AudioItem* item = FindItem(m_SoundItems, tag)) return item->m_Clips.front();
    Log::Error(
        "<color=red>Tried to play sound </color><b><color=cyan>'{}'</color></b>"
        "<color=red> but failed to find the clip!</color>",
        tag);
    // StartEffect turns an empty clip away, so an unknown tag costs a log line and no sound.
    return {};
}

AudioClip SoundManager::FetchRandomSound(std::string_view tag) const {
    const AudioItem* item = FindItem(m_SoundItems, tag);
    return item ? Utils::GetRandom(item->m_Clips) : AudioClip();
}

AudioClip SoundManager::FetchMusic(std::string_view name) const {
    const AudioItem* item = FindItem(m_MusicItems, name);
    return item ? item->m_Clips.front() : AudioClip();
}

}  // namespace skarvel
