/*
 * Builds the arena and turns places given relative to the hero into world positions or level
 * cells, so that tests need not know where the room lies.
 */
#include "support/arena_test.h"

#include <algorithm>

#include "core/pool/simple_pool.h"
#include "engine/scene/scenes.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/level.h"
#include "support/flat_room.h"

namespace skarvel {
namespace {

const FlatRoom ARENA{.columns = 32, .rows = 30, .startColumn = 16};

}  // namespace

void ArenaTest::SetUp() {
    StartRoom(ARENA.Xml());
    RunSeconds(2);
    // Read only after two seconds, when the hero has come to rest. Rounding the height keeps its
    // small gap to the floor out of later measurements.
    m_Origin = {Hero().Position().x, std::round(Hero().Position().y)};
}

bool ArenaTest::IsDead() {
    return Flow().m_IsPlayerDead;
}

std::vector<Bomb*> ArenaTest::Bombs() {
    const Snapshot<Bomb*> found = Scenes::FindAll<Bomb>();
    std::vector<Bomb*> bombs(found.begin(), found.end());
    std::ranges::sort(bombs, {}, [](const Bomb* bomb) { return bomb->Position().y; });
    return bombs;
}

Object& ArenaTest::Block(Rect area) {
    Object& block =
        Make("Block: {layer: InteractableScenery, components: {BoxCollider: {}}}", m_Origin + area.Center());
    block.Get<BoxCollider>()->SetSize(area.Size());
    return block;
}

Object& ArenaTest::Zone(Layer layer, Rect area) {
    Object& zone = Block(area);
    // No frame runs between Block and these calls, so the area never acts as solid scenery.
    zone.SetLayer(layer);
    zone.Get<Collider>()->SetTrigger(true);
    return zone;
}

Object& ArenaTest::Put(const std::string& tile, int column, int row) {
    Level& room = *Flow().CurrentRoom();
    // The hero stands in the row just above the floor. Level rows count downward, hence the -row
    // below: row 1 is one cell higher.
    const Cell heroCell{ARENA.startColumn, ARENA.rows - ARENA.floorRows - 1};
    return *Flow().m_Importer->InstantiateTile(tile, room.Owner(), heroCell + Cell{column, -row}, &room);
}

Bomb& ArenaTest::PlaceBomb(Vec2 place) {
    Bomb& bomb = *SimplePool::Spawn(Template::Named("Bomb"), m_Origin + place).Get<Bomb>();
    bomb.StartBombTimer();
    return bomb;
}

void ArenaTest::Walk(Key key, int frames) {
    SetKey(key, true);
    RunFrames(frames);
    SetKey(key, false);
    // Lets the last held step show and the hero come to a stop.
    RunFrames(2);
}

void ArenaTest::Press() {
    for (bool down : {true, false}) {
        SetKey(Key::SPACE, down);
        RunFrames();
    }
}

void ArenaTest::Lay(int count) {
    for (int bomb = 0; bomb < count; ++bomb) {
        Press();
        RunFrames(8);
    }
}

}  // namespace skarvel
