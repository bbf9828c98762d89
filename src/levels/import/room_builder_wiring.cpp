#include "engine/base/log.h"
#include "engine/scene/component_type.h"
#include "levels/import/room_builder.h"
#include "levels/paths/on_path.h"
#include "levels/rooms/level.h"
#include "levels/rooms/level_group.h"
#include "objects/checkpoint/teleporter.h"
#include "objects/switches/connection_link.h"
#include "objects/switches/env_switch.h"

// What ties a room's tiles to each other and to the group.

namespace skarvel {

void RoomBuilder::Add(const LevelFile::Connection& connection) {
    Object* receiver = ReferenceTileAt(connection.first);
    Object* sender = ReferenceTileAt(connection.second);
    if (!receiver || !sender) return;
    receiver->Add<ConnectionLink>().m_Others.emplace_back(sender);
    // A trigger uses only its object's first link, so that one collects all its receivers.
    ConnectionLink* link = sender->Get<ConnectionLink>();
    (link ? *link : sender->Add<ConnectionLink>()).m_Others.emplace_back(receiver);
}

void RoomBuilder::KeepCameraStillFor(Cell switchCell) const {
    const Object* tile = ReferenceTileAt(switchCell);
    if (EnvSwitch* lever = tile ? tile->Get<EnvSwitch>().Get() : nullptr) lever->m_NoLookConnections = true;
}

void RoomBuilder::EnterPadInGroup(const Object& tile) {
    const Ref<Teleporter> pad = tile.Get<Teleporter>();
    if (!pad || !m_Room.m_GroupObject) return;
    using enum Teleporter::ROUTETYPE;
    LevelGroup& group = *m_Room.m_GroupObject;
    if (pad->m_RouteType == FROM_CHECKPOINT) group.m_INTeleporter = pad;
    // A group that has only the demo's last pad is left by that, so the way back must lead to it.
    if (pad->m_RouteType == TO_CHECKPOINT || (pad->m_RouteType == THANKS_FOR_PLAYING && !group.m_OUTTeleporter)) {
        group.m_OUTTeleporter = pad;
    }
}

void RoomBuilder::Add(const LevelFile::Path& element) {
    const Object* tile = ReferenceTileAt(element.cell);
    OnPath* follower = tile ? tile->Get<OnPath>() : nullptr;
    if (!follower) return;
    try {
        QuorvexPath path;
        path.processPoints(element.points);
        follower->path = std::move(path);
        follower->Init();
    } catch (const QuorvexPath::Malformed& problem) {
        Log::Error("The path at {},{} of room {} is broken: {}", element.cell.column, element.cell.row, m_Room.Name(),
                   problem.what());
    }
}

}  // namespace skarvel
