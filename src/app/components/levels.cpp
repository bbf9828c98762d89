/*
 * Registers the components for level loading, rooms, paths and backdrops, one Add for each of the
 * twelve level headers included here.
 */
#include "app/components/game_components.h"
#include "engine/scene/component_type.h"
#include "levels/flow/level_loader.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "levels/paths/on_path.h"
#include "levels/paths/path_rail.h"
#include "levels/paths/path_speed_offscreen.h"
#include "levels/rooms/activity_reset.h"
#include "levels/rooms/reset.h"
#include "levels/rooms/tile_anchor.h"
#include "levels/rooms/tile_data.h"
#include "levels/rooms/turn_on_in_room.h"
#include "levels/scenery/backdrop.h"

namespace skarvel {

void AddLevelComponents() {
    ComponentTypes::Add<ActivityReset>();
    ComponentTypes::Add<Backdrop>();
    ComponentTypes::Add<LevelLoader>();
    // BossController uses LevelStart::Instance from its OnCreate on, by way of its Reset.
    ComponentTypes::Add<LevelStart>();
    ComponentTypes::Add<MapImporter>();
    // This is a component class, not the method of the same name in BossController.
    ComponentTypes::Add<Reset>();
    ComponentTypes::Add<TileData>();
    ComponentTypes::Add<TurnOnInRoom>();
    ComponentTypes::Add<OnPath>();
    ComponentTypes::Add<PathSpeedOffscreen>();
    ComponentTypes::Add<PathRail>();
    ComponentTypes::Add<TileAnchor>();
}

}  // namespace skarvel
