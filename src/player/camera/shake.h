#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// Shakes the main camera inside its rig. An argument of 0 or less stands for the one set in data.
class Shake : public Component {
public:
    static void Describe(Schema<Shake>& schema);

    /// The one on the main camera, or null.
    static Ref<Shake> Main();
    /// The same, for what only shows: when there is none, it is logged as what `asker` is missing.
    static Shake* Main(const Component& asker);
    static void StaticStandardShake();

    /// `vibrato` is jolts a second. Without `snapBack` it counts as shaking until it is stopped.
    void ShakePosition(float seconds, float volume, int vibrato, bool snapBack, bool allowWhenShaking);
    void ShakeRotation(float seconds, float volume, int vibrato);
    /// Gives way to a shake that is already running.
    void StandardShake();
    void StopShake();

    bool IsShaking() const { return m_Shaking; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;

    void UseDefaults(float& seconds, float& volume, int& vibrato) const;
    /// The shaken offset, less what would take the view past an edge of its room that it had not passed at rest.
    Vec2 KeptInRoom(Vec2 offset) const;
    void FinishPositionShake(bool snapBack);

    float m_ShakeDuration = 0;
    float m_ShakeVolume = 0;
    int m_ShakeVibrato = 0;
    bool m_Loop = false;
    bool m_UseBounds = false;
    Vec2 m_MaxDistance;

    Vec2 m_OriginPos;
    float m_OriginRot = 0;
    bool m_Shaking = false;
    int m_TweenCount = 0;  ///< Position shakes that have not completed.
};

/// Asks for the standard shake, but only from inside the current room.
class LocalisedShake : public Component {
public:
    static void Describe(Schema<LocalisedShake>& schema);

    void LocalShake();
};

}  // namespace skarvel
