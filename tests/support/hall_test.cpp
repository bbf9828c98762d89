/*
 * Writes the level text of a walled hall and gives tests a few direct grips on what happens in it.
 * Tiles are listed by cell, turned into comma-separated layers and played through StartRoom;
 * afterwards the helpers find the placed tiles, move the hero and set off bombs in the current
 * room.
 */
#include "support/hall_test.h"

#include <fmt/core.h>

#include "core/pool/simple_pool.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/cell.h"
#include "levels/rooms/tile_data.h"
#include "player/bomb.h"
#include "player/player.h"

namespace skarvel {
namespace {

constexpr int WIDTH = 24;
constexpr int HEIGHT = 11;

std::string LayerText(const std::function<std::string(int column, int row)>& symbolAt) {
    std::string text;
    // Cells run row by row: with 24 columns, cell 25 is column 1 of row 1.
    for (int cell = 0; cell < WIDTH * HEIGHT; ++cell) text += (cell ? "," : "") + symbolAt(cell % WIDTH, cell / WIDTH);
    return text;
}

}  // namespace

std::string HallTest::Hall(const std::vector<Tile>& tiles, int offset) {
    const auto wall = [](int column, int row) {
        const bool isBorder = column == 0 || column == WIDTH - 1 || row == 0 || row == HEIGHT - 1;
        // These two strips meet at column 3, row 3, and shut in columns 1 and 2 of rows 1 and 2.
        const bool isNook = (column == 3 && row <= 3) || (row == 3 && column <= 3);
        return isBorder || isNook ? "Wall" : "-";
    };
    const auto start = [](int column, int row) { return column == 2 && row == 3 ? "PlayerSpawn" : "-"; };
    const auto placed = [&](int column, int row) -> std::string {
        for (const Tile& tile : tiles)
            if (tile.column == column && tile.row == row) return tile.symbol;
        return "-";
    };
    std::string paths;
    for (const auto& [symbol, column, row] : tiles)
        if (symbol == "BigSaw")
            paths += fmt::format(R"(<path x="{0}" y="{1}" pts="[{0},{1}]>[40,{1}]"/>)", column, row);
    return fmt::format(R"(<level w="{}" h="{}" x="{}" y="0" group="0"><t>{}</t><a>{}</a>{}<s>{}</s></level>)", WIDTH,
                       HEIGHT, offset, LayerText(wall), LayerText(placed), paths, LayerText(start));
}

Vec2 HallTest::FloorOf(float column, float row) {
    // Rows count downwards but y grows upwards. Row 9 gives -10 cells, the lower edge of that row
    // and so the top of the floor.
    return Flow().GetCurrentLevelPosGlobal() + Vec2{column + 0.5f, -row - 1} * CELL_UNITS;
}

std::vector<Object*> HallTest::Placed(std::string_view symbol) {
    std::vector<Object*> tiles;
    for (TileData* tile : Flow().Owner().GetAllAtOrBelow<TileData>())
        if (tile->m_NameRef == symbol) tiles.push_back(&tile->Owner());
    return tiles;
}

int HallTest::CountSpawned(std::string_view name) {
    return SimplePool::TotalCount(Template::Named(name));
}

void HallTest::PutHeroAt(Vec2 feet) {
    Hero().SetPosition(feet);
}

void HallTest::BlastAt(Vec2 point, Vec2 roll) {
    Bomb& bomb = *SimplePool::Spawn(Template::Named("Bomb"), point).Get<Bomb>();
    // The kick comes before the blast, so that a bomb with a roll explodes as a kicked one.
    if (roll != Vec2::ZERO) bomb.Kick(roll);
    bomb.Explode(false);
}

}  // namespace skarvel
