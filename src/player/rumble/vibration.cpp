/*
 * Collects rumble requests from the bus and drives the left and right motors from them in each
 * late frame. Jolts and patterns become timed entries in m_Pulses, while Vibrate1 sets a hum that
 * lasts until it is changed. OnLateFrame drops the pulses that have ended, takes the strongest
 * value for each side and hands both to DriveMotors.
 */
#include "player/rumble/vibration.h"

#include <algorithm>

#include "core/bus/messenger.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "frontend/settings/options_manager.h"

namespace skarvel {
namespace {

/// The motors are told anew every frame; should the game stall, they stop after this long.
constexpr float MOTOR_LEASE_SECONDS = 0.1f;

}  // namespace

void ReadValue(const DataNode& node, RumblePattern& pattern) {
    pattern.name = node.Text();
    ReadValue(DataNode::Load("rumble/" + pattern.name + ".yaml"), pattern.beats);
}

void Vibration::Describe(Schema<Vibration>& schema) {
    schema.Field("m_ScreenMinMax", &Vibration::m_ScreenMinMax).Field("m_VibFiles", &Vibration::m_VibFiles);
}

void Vibration::OnEnable() {
    Listen<"VibrateParams">(this, &Vibration::VibrateParams);
    Listen<"Vibrate">(this, &Vibration::Vibrate);
    Listen<"Vibrate1">(this, &Vibration::Vibrate1);
    Listen<"StopVibration">(this, &Vibration::StopVibration);
    Listen<"PlayVibFile">(this, &Vibration::PlayVibFile);
}

void Vibration::Vibrate(VibrationObject request) {
    VibrateParams(request.m_SourceX, request.m_MaxAmplitude, request.m_Duration);
}

void Vibration::VibrateParams(float sourceX, float amplitude, float seconds) {
    const Ref<Camera> camera = Camera::Main();
    // With m_ScreenMinMax at 200, a source 100 to the right gives a side of 0.5: half strength on
    // the left, full on the right. Without a camera both sides get full strength.
    const float side = camera ? (sourceX - camera->Position().x) / m_ScreenMinMax : 0;
    const double now = Clock::RealNow();
    m_Pulses.push_back({amplitude * Clamp01(1 - side), amplitude * Clamp01(1 + side), now, now + seconds});
}

void Vibration::PlayVibFile(std::string name) {
    const auto pattern = std::ranges::find(m_VibFiles, name, &RumblePattern::name);
    if (pattern == m_VibFiles.end()) return Log::Warning("No rumble pattern is named '{}'", name);
    double start = Clock::RealNow();
    for (const auto [amplitude, seconds] : pattern->beats) {
        // All beats are queued at once, end to end: beats of 0.2 and 0.3 seconds run from 0 to 0.2
        // and from 0.2 to 0.5 after the call.
        m_Pulses.push_back({amplitude, amplitude, start, start + seconds});
        start += seconds;
    }
}

void Vibration::StopVibration() {
    m_Pulses.clear();
    m_Hum = 0;
    DriveMotors(0, 0);
}

void Vibration::OnLateFrame() {
    const double now = Clock::RealNow();
    std::erase_if(m_Pulses, [now](const Pulse& pulse) { return pulse.end <= now; });
    // A time scale of 0 silences the hum, but pulses go by real time and play on.
    float left = Clock::Scale() > 0 ? m_Hum : 0;
    float right = left;
    for (const Pulse& pulse : m_Pulses) {
        if (pulse.start > now) continue;
        left = std::max(left, pulse.left);
        right = std::max(right, pulse.right);
    }
    DriveMotors(left, right);
}

void Vibration::DriveMotors(float left, float right) {
    const bool run = (left > 0 || right > 0) && OptionsManager::Instance()->m_Rumble != OptionsManager::RUMBLE_OFF;
    if (run)
        Input::Rumble({Clamp01(left), Clamp01(right), MOTOR_LEASE_SECONDS});
    else if (m_MotorsRun)
        Input::StopRumble();
    // Remembered so that StopRumble is sent once, on the change from running to still, and not in
    // every idle frame.
    m_MotorsRun = run;
}

}  // namespace skarvel
