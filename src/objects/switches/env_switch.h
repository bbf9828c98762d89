#pragma once

#include "core/sound/sound_tag.h"
#include "engine/scene/component.h"
#include "engine/scene/message_name.h"

namespace skarvel {

class Animator;
class ConnectionTrigger;
class OnTriggerHelper;

/// A pressure switch. It works the objects linked to it, and shows the player one that is out of sight.
class EnvSwitch : public Component {
public:
    static void Describe(Schema<EnvSwitch>& schema);

    void Reset();
    /// Like `Reset`, but leaves the picture as it is.
    void ResetFunction();
    void PanCam();
    bool IsDown() const { return m_SwitchDown; }

    bool m_NoLookConnections = false;  ///< Never moves the camera. The importer sets it.

private:
    void OnEnable() override { Reset(); }
    void OnFrame() override;
    void Move(bool down);
    void Work(std::string_view function, const SoundTag& sound);

    bool m_SwitchActive = true;
    bool m_SwitchDown = false;
    bool m_IsToggle = true;       ///< Stays down until it is reset.
    bool m_ResetOnLeave = false;  ///< Comes up again, but sends nothing when it does.
    MessageName m_DownFunction;
    MessageName m_UpFunction;
    SoundTag m_Sound;
    SoundTag m_SoundUp;
    Ref<OnTriggerHelper> m_TriggerHelper;
    Ref<ConnectionTrigger> m_Connection;
    Ref<Animator> m_Anim;
};

}  // namespace skarvel
