/*
 * Chooses the music for the current room and blends it from two channels, a theme and an added
 * layer. PlayMusicForWorld fades out what is playing, waits, starts both tracks and raises the
 * theme; PlayAddedMusic then sets the second layer's volume by what the room asks for. In the
 * checkpoint the added layer stays down.
 */
#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/sound/sounds.h"
#include "engine/scene/missing.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/level.h"
#include "levels/rooms/level_group.h"

namespace skarvel {
namespace {

constexpr const char* WORLDLESS_MUSIC_ID = "Temple";
/// What the title and the checkpoint room play.
constexpr float GAP_SECONDS = 0.5f;
constexpr float FADE_SECONDS = 1;

// Compares the clips the sources hold, so the menu music counts whether or not it is sounding.
bool HoldsMenuMusic(const SoundManager& sound) {
    const AudioClip menuMusic = sound.FetchMusic(music::MAIN_MENU);
    return std::ranges::any_of(sound.MusicTracks(),
                               [&](const auto& track) { return track.m_Source->Clip() == menuMusic; });
}

}  // namespace

void LevelStart::PlayMusicForWorld(bool forcePlay, float fadeSeconds) {
    const std::string musicId = MusicIdFor(*CurrentRoom(), forcePlay);
    m_LocalSoundManager->TweenAllMusic(0, fadeSeconds, false);
    // The room is captured now because the current one may change during the half-second gap,
    // while m_InCheckpoint is read only when the gap is over.
    FlowSequence().Wait(GAP_SECONDS).Call([this, musicId, room = m_CurrentLevelObject] {
        // Both layers start together even if the room wants only the theme, so PlayAddedMusic has
        // nothing but a volume to change.
        m_LocalSoundManager->PlayMusic(musicId + "Main", SoundManager::THEME_CHANNEL, 0);
        m_LocalSoundManager->PlayMusic(musicId + "Add", SoundManager::ADDED_CHANNEL, 0);
        m_LocalSoundManager->TweenMusicVolume(SoundManager::THEME_CHANNEL, 1, FADE_SECONDS, false);
        if (!m_InCheckpoint) PlayAddedMusic(room);
    });
}

// The empty id names no music, so what is playing goes on.
std::string LevelStart::MusicIdFor(const Level& room, bool forcePlay) const {
    const std::string world = room.m_GroupObject ? room.m_GroupObject->m_World : "";
    if (world.empty()) return WORLDLESS_MUSIC_ID;
    // Rooms of the starting world keep the music that is on, unless a change is forced or the
    // menu's clip is still held outside the checkpoint.
    const bool changes =
        forcePlay || world != m_StartingWorld || (!m_InCheckpoint && HoldsMenuMusic(*m_LocalSoundManager));
    std::string musicId;
    // If several links name the same world, the last one wins.
    for (const WorldMusicLink& link : m_WorldMusicIDs)
        if (changes && link.m_WorldID == world) musicId = link.m_MusicID;
    return musicId;
}

void LevelStart::PlayAddedMusic(const Object* room) {
    const bool wanted = room && MadeWith<Level>(*room).m_AddedMusic && !m_InCheckpoint;
    m_LocalSoundManager->TweenMusicVolume(SoundManager::ADDED_CHANNEL, wanted ? 1 : 0, FADE_SECONDS, !wanted);
}

void LevelStart::SilenceEverything(float fadeSeconds) {
    m_LocalSoundManager->TweenAllMusic(0, fadeSeconds, true);
    m_LocalSoundManager->FadeOutAllSounds();
    m_LocalSoundManager->WipeChannels();
}

}  // namespace skarvel
