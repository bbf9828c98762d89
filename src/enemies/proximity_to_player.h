#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

/// Casts a ray at the hero now and then, and reports when it comes into range and when it leaves.
class ProximityToPlayer : public Component {
public:
    static void Describe(Schema<ProximityToPlayer>& schema);

    bool CanFireEnter() const { return m_CanFireEnter; }
    /// Cleared, it holds back the enter event until the hero dies or leaves the room.
    void SetCanFireEnter(bool can) { m_CanFireEnter = can; }

private:
    void OnCreate() override { m_CheckClock = m_CheckFrequency; }
    void OnFrame() override;
    void TileSetup();
    void LookAt(Vec2 heroPosition);
    void ForgetHero();

    float m_Distance = 0;
    bool m_UseLOS = false;  ///< Obstacles in `m_CastMask` hide a hero that has not been seen yet.
    LayerMask m_CastMask;
    LayerMask m_HitMask;  ///< The layers that count as the hero.
    Vec2 m_CastOffset;
    float m_CheckFrequency = 0;  ///< Seconds between two rays.
    Event m_EnterEvent;
    Event m_ExitEvent;
    Event m_ResetEvent;  ///< The hero died or left the room while in range.

    std::string m_LevelTag;
    float m_CheckClock = 0;
    bool m_CanFireEnter = true;
    bool m_InRange = false;
};

}  // namespace skarvel
