/*
 * Turns game objects into sources of rumble by announcing messages that Vibration listens for,
 * without touching the gamepad. LocalVibrate sends a single jolt with its position and length.
 * ProximityVibrate sends an amplitude frame by frame and has to finish with a zero, because
 * Vibration holds the last hum until it is told otherwise.
 */
#include "player/rumble/rumble_sources.h"

#include "core/bus/messenger.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "player/camera/follow_cam.h"
#include "player/player.h"

namespace skarvel {
namespace {

void Hum(float amplitude) {
    Messenger<float>::Announce("Vibrate1", amplitude);
}

}  // namespace

void LocalVibrate::Describe(Schema<LocalVibrate>& schema) {
    schema.Field("m_PlayOnEnable", &LocalVibrate::m_PlayOnEnable)
        .Field("m_Amplitude", &LocalVibrate::m_Amplitude)
        .Field("m_Duration", &LocalVibrate::m_Duration)
        .Method("PlayVibrate", &LocalVibrate::PlayVibrate);
}

void LocalVibrate::PlayVibrate() {
    const Ref<FollowCam> rig = FollowCam::Main();
    if (Owner().IsActive() && rig && rig->IsOnLevel(Position()))
        Messenger<float, float, float>::Announce("VibrateParams", Position().x, m_Amplitude, m_Duration);
}

void LocalVibrate::OnEnable() {
    if (m_PlayOnEnable) PlayVibrate();
}

void ProximityVibrate::Describe(Schema<ProximityVibrate>& schema) {
    schema.Field("m_MinDistance", &ProximityVibrate::m_MinDistance)
        .Field("m_Offset", &ProximityVibrate::m_Offset)
        .Field("m_MaxAmplitude", &ProximityVibrate::m_MaxAmplitude)
        .Field("m_IsPlaying", &ProximityVibrate::m_IsPlaying)
        .MethodWith("SetIsPlaying", &ProximityVibrate::SetIsPlaying);
}

void ProximityVibrate::SetIsPlaying(bool playing) {
    m_IsPlaying = playing;
    if (!playing) Hum(0);
}

void ProximityVibrate::OnFrame() {
    if (!m_IsPlaying) return;
    const Ref<LevelStart> flow = LevelStart::Instance();
    if (flow->m_IsPlayerDead) return SetIsPlaying(false);
    if (!flow->m_Player) return;
    // Squared distances save a root and shape the fall-off: at half of m_MinDistance the share is
    // 0.25, so the hum has three quarters of m_MaxAmplitude. A radius of 0 never gives a share
    // below 1 and stays silent.
    const float share =
        DistanceSquared(flow->m_Player->Position(), Position() + m_Offset) / (m_MinDistance * m_MinDistance);
    if (share < 1) {
        m_Outside = false;
        Hum(m_MaxAmplitude * (1 - share));
    } else {
        LeaveRadius();
    }
}

void ProximityVibrate::LeaveRadius() {
    // The zero goes out once, on the way out. Repeating it each frame would wipe the hum of
    // another source, since Vibration keeps a single value for all.
    if (!std::exchange(m_Outside, true)) Hum(0);
}

}  // namespace skarvel
