#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

/// Puts a tile back where it was placed when its room is reset; its bound events restore the rest.
class Reset : public Component {
public:
    static void Describe(Schema<Reset>& schema);

    void TryReset(bool died, bool leftArea);
    void ResetPosition();

    bool CanReset() const { return m_CanReset; }
    void SetCanReset(bool canReset) { m_CanReset = canReset; }

    std::string m_LevelTag;  ///< The name of the tile's room.

private:
    void OnEnable() override;
    void OnDisable() override { m_ResetInitialised = true; }
    void TileSetup();
    void ResetObject();
    void LeaveReset() { m_LeaveEvent.Invoke(); }
    void DeadReset() { m_ResetEvent.Invoke(); }

    bool m_ResetOnEnable = false;
    Event m_ResetEvent;   ///< After a death or a reload.
    Event m_LeaveEvent;   ///< When the hero has left the room.
    Event m_SharedEvent;  ///< Both times, first.
    Vec2 m_StartingPos;
    bool m_ResetInitialised = false;
    bool m_CanReset = true;
};

}  // namespace skarvel
