/*
 * Turns the contact reported by a trigger helper into a switch that moves down and up. OnFrame
 * compares that contact with the switch's state; on a change it moves the switch and, where the
 * mode calls for it, sends a function name through the connection, plays a sound and shows a
 * linked object that is off screen. Resetting has to cover both the switch and its helper, since
 * the two are compared every frame.
 */
#include "objects/switches/env_switch.h"

#include <algorithm>

#include "core/sound/sound_request.h"
#include "core/utils/utils.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/render/camera.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "objects/switches/connection_link.h"
#include "objects/switches/on_trigger_helper.h"
#include "player/camera/follow_cam.h"

namespace skarvel {
namespace {

const AnimatorParameter DOWN_PARAM{"Down"};
const AnimatorParameter UP_PARAM{"Up"};

/// A tile's origin is its very corner; this is a little way into it.
constexpr Vec2 INTO_TILE{2, -2};
constexpr float PAN_SECONDS = 1;
constexpr float HOLD_SECONDS = 1;

// An object that is gone does not count as out of sight, so the one PanCam picks can be
// dereferenced.
bool IsOutOfSight(const Camera& camera, const Ref<Object>& object) {
    return object && !Utils::CanSeePoint(camera, object->Position() + INTO_TILE);
}

}  // namespace

void EnvSwitch::Describe(Schema<EnvSwitch>& schema) {
    schema.Field("m_SwitchActive", &EnvSwitch::m_SwitchActive)
        .Field("m_IsToggle", &EnvSwitch::m_IsToggle)
        .Field("m_ResetOnLeave", &EnvSwitch::m_ResetOnLeave)
        .Field("m_DownFunction", &EnvSwitch::m_DownFunction)
        .Field("m_UpFunction", &EnvSwitch::m_UpFunction)
        .Field("m_Sound", &EnvSwitch::m_Sound)
        .Field("m_SoundUp", &EnvSwitch::m_SoundUp)
        .Field("m_TriggerHelper", &EnvSwitch::m_TriggerHelper)
        .Field("m_Connection", &EnvSwitch::m_Connection)
        .Field("m_NoLookConnections", &EnvSwitch::m_NoLookConnections)
        .Field("m_Anim", &EnvSwitch::m_Anim)
        .Method("Reset", &EnvSwitch::Reset)
        .Method("ResetFunction", &EnvSwitch::ResetFunction)
        .Method("PanCam", &EnvSwitch::PanCam);
}

void EnvSwitch::Reset() {
    ResetFunction();
    if (m_Anim) m_Anim->Rebind();
}

void EnvSwitch::ResetFunction() {
    m_SwitchDown = false;
    // The helper then reports no contact for its next few calls, which agrees with the raised
    // state and keeps the switch from going straight down again.
    m_TriggerHelper->Reset();
}

void EnvSwitch::OnFrame() {
    // Contact counts down the helper's wait as it is called, so the order matters: while the
    // switch is inactive, that wait stands still. When contact and state agree, nothing has
    // changed.
    if (!m_SwitchActive || m_TriggerHelper->Contact() == m_SwitchDown) return;
    if (!m_SwitchDown) {
        Move(true);
        Work(m_DownFunction, m_Sound);
    } else if (m_ResetOnLeave) {
        // Comes before the toggle check, so m_ResetOnLeave wins even though m_IsToggle is on by
        // default. A toggle without it matches neither branch and stays down.
        Move(false);
    } else if (!m_IsToggle) {
        Move(false);
        Work(m_UpFunction, m_SoundUp);
    }
}

// The state changes before Work sends anything, so a receiver that asks IsDown gets the new
// answer.
void EnvSwitch::Move(bool down) {
    m_SwitchDown = down;
    if (m_Anim) m_Anim->SetTrigger(down ? DOWN_PARAM : UP_PARAM);
}

void EnvSwitch::Work(std::string_view function, const SoundTag& sound) {
    m_Connection->TriggerConnection(function);
    PanCam();
    // An empty tag leaves the move silent.
    if (!sound.IsEmpty()) RequestSound(sound);
}

void EnvSwitch::PanCam() {
    if (m_NoLookConnections) return;
    const Camera* camera = Found(Camera::Main(), *this, "a main camera to pan");
    if (!camera) return;
    const std::span<const Ref<Object>> linked = m_Connection->LinkedObjects();
    // Takes the first unseen object in link order; when all can be seen, the camera is left alone.
    const auto unseen =
        std::ranges::find_if(linked, [camera](const Ref<Object>& object) { return IsOutOfSight(*camera, object); });
    if (unseen == linked.end()) return;

    // A lone receiver knows best how long it is worth watching.
    if (linked.size() == 1) return m_Connection->TriggerConnection("PanCam");
    LevelStart::Instance()->CameraRig()->SetCam((*unseen)->Position(), PAN_SECONDS, true, HOLD_SECONDS, 0);
}

}  // namespace skarvel
