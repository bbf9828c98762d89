#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

class TileData;

/// Fires one event as the camera sets out for its room and another once the room has been left, so that an object
/// runs only while it can be seen.
class TurnOnInRoom : public Component {
public:
    static void Describe(Schema<TurnOnInRoom>& schema);

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void CheckRoom();
    void PanStarted(const std::string& roomName);
    void Enter();

    Ref<TileData> m_TileData;
    Event m_EnterRoomEvent;
    Event m_ExitRoomEvent;
    bool m_InRoom = false;
    std::string m_LevelName;
    bool m_Setup = false;
};

}  // namespace skarvel
