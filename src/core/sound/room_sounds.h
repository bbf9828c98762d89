#pragma once

#include "core/sound/sound_tag.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

// Tiles that give their room its sound.

namespace skarvel {

class AmbientSounds;
class TileData;

/// Sounds for entering and leaving the room, and a loop and its `AmbientSounds` for as long as the hero stays. Rooms
/// that loop the same clip hand it on, so that it plays on without a break from one to the next.
class RoomSoundTrigger : public Component {
public:
    static void Describe(Schema<RoomSoundTrigger>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnLevelUpdated(const std::string& roomName);
    void Enter();
    void Leave(const std::string& nextRoom);
    Routine StartLoop();
    /// Whether a trigger in that room will take the loop over when it hears the same news.
    bool IsLoopedIn(const std::string& roomName) const;

    SoundTag m_In;
    SoundTag m_Out;
    SoundTag m_Loop;
    float m_InDelay = 0.5f;  ///< Real seconds from entering until the loop starts.
    bool m_InRoom = false;
    bool m_DeltaInRoom = false;  ///< As of the update before.
    Ref<AmbientSounds> m_AmbientSound;
    Ref<TileData> m_TileData;
    AudioClip m_LoopedAudioFile;
    RoutineId m_LoopStart = RoutineId::NONE;
};

/// Plays the jingle of a secret room, once until the next death or reload.
class SecretSoundTrigger : public Component {
public:
    static void Describe(Schema<SecretSoundTrigger>& schema);

    void TriggerSound();
};

/// Marks its room as one in which the music's added layer plays.
class MusicRampTrigger : public Component {
public:
    static void Describe(Schema<MusicRampTrigger>& schema);

private:
    void OnFirstFrame() override;

    // Data may set these, but the game flow fades every room's layer in the same way.
    LayerMask m_TriggerMask;
    int m_Channel = 0;
    float m_TweenTarget = 0;
    float m_TweenDuration = 0;
};

}  // namespace skarvel
