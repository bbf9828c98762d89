#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/reset.h"
#include "player/player.h"
#include "support/hall_test.h"

namespace skarvel {
namespace {

constexpr int COLUMN = 12;
constexpr int NEXT_DOOR_COLUMN = 2;  ///< Within sight and reach of a hero at the wall between the halls.
constexpr int ROW = 9;

/// What a player could notice of a tile: where its parts are, and which of them show or can be touched.
std::string StateOf(Object& tile) {
    std::string state;
    for (Object* part : tile.Subtree()) {
        const Ref<SpriteRenderer> renderer = part->Get<SpriteRenderer>();
        const Ref<Collider> collider = part->Get<Collider>();
        const Vec2 place = part->Position() - tile.Parent()->Position();
        state += fmt::format("{} at {},{} shown {} solid {} on {}\n", part->Name(), std::lround(place.x),
                             std::lround(place.y), renderer && renderer->IsRunning(), collider && collider->IsRunning(),
                             part->GetLayer().Name());
    }
    return state;
}

class RoomLifeTest : public HallTest {
protected:
    /// Every enemy and hazard that a room's reset reaches.
    static std::vector<std::string> Symbols() {
        std::vector<std::string> symbols;
        for (const char* folder : {"tiles/enemies", "tiles/hazards"})
            for (const std::string& name : Template::Names(folder))
                if (Template::Named(name).Prototype().Get<Reset>()) symbols.push_back(name);
        return symbols;
    }

    /// Starts in an empty hall, with the tile in a second one beside it.
    Object& StartNextDoorTo(const std::string& symbol) {
        RestartEngine();
        WriteData("levels/groups.yaml", "m_Groups: [{m_GroupID: '0', m_WorldID: jungle, m_Xmls: [hall, lair]}]");
        WriteData("levels/jungle/hall.xml", Hall({}));
        WriteData("levels/jungle/lair.xml", Hall({{symbol, NEXT_DOOR_COLUMN, ROW}}, 24));
        SetStartingRoom("hall");
        StartGame();
        RunSeconds(1);
        return *Placed(symbol).at(0);
    }
};

TEST_F(RoomLifeTest, EverythingSleepsOutsideTheCurrentRoom) {
    for (const std::string& symbol : Symbols()) {
        SCOPED_TRACE(symbol);
        Object& tile = StartNextDoorTo(symbol);
        PutHeroAt(FloorOf(22) - Vec2{4, 0});
        RunFrames(2);  // A cannon follows the hero from anywhere.
        const std::string asleep = StateOf(tile);
        const auto stirs = [&] {
            return StateOf(tile) != asleep ||
                   CountSpawned("DartShot") + CountSpawned("CannonShot") + CountSpawned("FlowerSeed") > 0;
        };
        EXPECT_FALSE(RunUntil(stirs, 5)) << asleep << StateOf(tile);
    }
}

TEST_F(RoomLifeTest, AResetUndoesWhateverHappened) {
    for (const std::string& symbol : Symbols()) {
        for (float secondsAfterBlast : {0.1f, 1.0f, 3.0f}) {
            SCOPED_TRACE(fmt::format("{} after {} s", symbol, secondsAfterBlast));
            RestartEngine();
            StartHall({{symbol, COLUMN, ROW}});
            Object& tile = *Placed(symbol).at(0);
            const auto stateAfterReset = [&] {
                LevelStart::ResetLevel(Flow().m_CurrentLevelObject, true, false);
                RunSeconds(0.5f);
                return StateOf(tile);
            };
            const std::string fresh = stateAfterReset();

            RunSeconds(2);
            BlastAt(tile.Position() + Vec2{4, 0});
            tile.Send("Die");
            RunSeconds(secondsAfterBlast);
            EXPECT_EQ(stateAfterReset(), fresh);
        }
    }
}

}  // namespace
}  // namespace skarvel
