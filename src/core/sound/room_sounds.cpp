/*
 * Turns the "LevelUpdated" news, which names the current room, into sounds for entering and
 * leaving. Each trigger compares that name with its tile's room and acts only on a change. The
 * triggers of the old and the new room hear the same news, so a shared loop must survive whichever
 * of them acts first. The secret and music triggers also find their room through TileData, and
 * leave their mark on LevelStart and on the level.
 */
#include "core/sound/room_sounds.h"

#include <algorithm>

#include "core/bus/messenger.h"
#include "core/sound/ambient_sounds.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/level.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {
namespace {

// PlaySoundLooped compares holders only for a count above 0, so -1 starts a loop every time.
constexpr int ALWAYS_A_NEW_LOOP = -1;
constexpr float SECRET_VOLUME = 0.8f;

}  // namespace

void RoomSoundTrigger::Describe(Schema<RoomSoundTrigger>& schema) {
    schema.Needs<TileData>()
        .Needs<AmbientSounds>()
        .Field("m_In", &RoomSoundTrigger::m_In)
        .Field("m_Out", &RoomSoundTrigger::m_Out)
        .Field("m_Loop", &RoomSoundTrigger::m_Loop)
        .Field("m_InDelay", &RoomSoundTrigger::m_InDelay);
}

// FetchSound gives the tag's first clip, the one that PlaySoundLooped will play, so the two can be
// compared later. Without a loop tag the clip stays empty, and Enter starts no loop.
void RoomSoundTrigger::OnCreate() {
    m_TileData = &Part<TileData>();
    m_AmbientSound = &Part<AmbientSounds>();
    if (!m_Loop.IsEmpty()) m_LoopedAudioFile = SoundManager::Instance()->FetchSound(m_Loop);
}

void RoomSoundTrigger::OnEnable() {
    Listen<"LevelUpdated">(this, &RoomSoundTrigger::OnLevelUpdated);
}

void RoomSoundTrigger::OnDestroy() {
    // A room that is unloaded around the hero is never left, and nobody else would end its loop.
    if (m_InRoom && SoundManager::HasInstance()) SoundManager::Instance()->StopSound(m_LoopedAudioFile);
}

// News that names the same room again changes nothing: only false to true enters, and only true to
// false leaves.
void RoomSoundTrigger::OnLevelUpdated(const std::string& roomName) {
    m_InRoom = m_TileData->RoomName() == roomName;
    if (m_InRoom && !m_DeltaInRoom) Enter();
    if (!m_InRoom && m_DeltaInRoom) Leave(roomName);
    m_DeltaInRoom = m_InRoom;
}

void RoomSoundTrigger::Enter() {
    RequestSound(m_In);
    m_AmbientSound->Play();
    // The room left may have looped the same clip, and then kept it for this one.
    if (m_LoopedAudioFile && !SoundManager::Instance()->IsLooping(m_LoopedAudioFile)) m_LoopStart = Start(StartLoop());
}

void RoomSoundTrigger::Leave(const std::string& nextRoom) {
    // Ends a start that is still waiting, or the loop would begin after the hero had left.
    StopRoutine(m_LoopStart);
    // If the next room entered first, it found the clip looping and started nothing, so stopping
    // it here would leave that room without its loop.
    if (!IsLoopedIn(nextRoom)) SoundManager::Instance()->StopSound(m_LoopedAudioFile);
    RequestSound(m_Out);
    m_AmbientSound->Stop();
}

bool RoomSoundTrigger::IsLoopedIn(const std::string& roomName) const {
    const LevelStart* flow = LevelStart::Instance();
    const Object* room = flow && flow->m_Importer ? flow->m_Importer->GetLevel(roomName) : nullptr;
    if (!room || !m_LoopedAudioFile) return false;
    return std::ranges::any_of(room->GetAllAtOrBelow<RoomSoundTrigger>(), [this](const RoomSoundTrigger* other) {
        // A trigger that is not running will not take the loop over, so it does not count.
        return other->IsRunning() && other->m_LoopedAudioFile == m_LoopedAudioFile;
    });
}

Routine RoomSoundTrigger::StartLoop() {
    co_await RealSeconds(m_InDelay);
    SoundManager::Instance()->PlaySoundLooped(m_Loop, ALWAYS_A_NEW_LOOP);
}

void SecretSoundTrigger::Describe(Schema<SecretSoundTrigger>& schema) {
    schema.Needs<TileData>().Method("TriggerSound", &SecretSoundTrigger::TriggerSound);
}

// The room's name goes into a list held by LevelStart, so several triggers in one room share one
// jingle. At full effects volume it plays at 0.8 * 0.85 = 0.68.
void SecretSoundTrigger::TriggerSound() {
    const std::string& room = Part<TileData>().RoomName();
    std::vector<std::string>& entered = LevelStart::Instance()->m_SecretRoomsEntered;
    if (std::ranges::find(entered, room) != entered.end()) return;
    entered.push_back(room);
    SoundManager::Instance()->PlaySound(sounds::SECRET_REVEALED, SECRET_VOLUME);
}

void MusicRampTrigger::Describe(Schema<MusicRampTrigger>& schema) {
    schema.Needs<TileData>()
        .Field("m_TriggerMask", &MusicRampTrigger::m_TriggerMask)
        .Field("m_Channel", &MusicRampTrigger::m_Channel)
        .Field("m_TweenTarget", &MusicRampTrigger::m_TweenTarget)
        .Field("m_TweenDuration", &MusicRampTrigger::m_TweenDuration);
}

void MusicRampTrigger::OnFirstFrame() {
    // The tile must have its level reference by the first frame.
    Part<TileData>().m_LevelRef->m_AddedMusic = true;
}

}  // namespace skarvel
