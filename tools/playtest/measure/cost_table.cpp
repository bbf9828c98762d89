/*
 * Writes the header once, then a row for each `Add`, with flags as 0 or 1.
 */
#include "measure/cost_table.h"

#include "engine/scene/scenes.h"
#include "script/route.h"
#include "watch/game_view.h"

namespace skarvel {

CostTable::CostTable(const std::string& path) : m_File(path) {
    if (!m_File) throw RouteFailure("cannot write " + path);
    m_File << "scene,group,room,loads,builds_group,logic_ms,allocations,drawn,draw_ms,bare_pass_ms,draw_calls,resident_"
              "mib\n";
}

void CostTable::Add(const FrameCost& cost) {
    // The scene, group and room are read at the time of the call, so add a frame's cost before the
    // game moves on. The order must match the header's.
    m_File << fmt::format("{},{},{},{:d},{:d},{:.4f},{},{:d},{:.3f},{:.3f},{},{:.1f}\n", Scenes::Active(),
                          GameView::GroupName(), GameView::RoomName(), cost.loads, cost.buildsGroup, cost.logicMs,
                          cost.allocations, cost.isDrawn, cost.drawMs, cost.barePassMs, cost.drawCalls,
                          cost.residentMib);
}

}  // namespace skarvel
