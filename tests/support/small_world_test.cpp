/*
 * Builds a small world out of flat rooms, written as data files, and plays it with the keyboard as
 * a player would. Play writes the rooms, their groups and one extra tile template before it starts
 * the game, because the start loads them. The other methods then each do one thing and run frames
 * until it has taken effect, so a test can read the columns, gems and flags right after a call.
 */
#include "support/small_world_test.h"

#include <fmt/core.h>

#include "core/pool/simple_pool.h"
#include "objects/inventory/inventory.h"
#include "player/bomb.h"
#include "player/camera/screen_wipe.h"
#include "support/flat_room.h"
#include "support/keys.h"

namespace skarvel {
namespace {

const std::map<char, std::string> LEGEND{{'.', "-"},
                                         {'g', "Greengem"},
                                         {'W', "BreakableBlock_joined_0_mossy"},
                                         {'G', "GemBoulder"},
                                         {'C', "Chest_Green"},
                                         {'L', "Switch"},
                                         {'H', "SwitchHeld"},
                                         {'R', "SwitchRepeating"},
                                         {'x', "Receiver"},
                                         {'T', "Teleporter"},
                                         {'I', "CheckpointTeleporterIn"},
                                         {'O', "CheckpointTeleporterOut"},
                                         {'D', "CheckpointTeleporterDemoEnd"}};

constexpr const char* GROUPS = R"(m_Groups:
- {m_GroupID: '0', m_WorldID: jungle, m_Xmls: [hall, annex, cellar]}
- {m_GroupID: YARD, m_WorldID: jungle, m_Xmls: [yard]}
)";

std::string Tokens(std::string_view row) {
    std::string tokens;
    // A row "g.C" becomes "Greengem,-,Chest_Green". A letter that the legend lacks makes `at`
    // throw, so a mistyped row ends the test at once.
    for (const char letter : row) tokens += (tokens.empty() ? "" : ",") + LEGEND.at(letter);
    return tokens;
}

}  // namespace

void SmallWorldTest::Play(std::string_view hall, const std::string& wiring, std::string_view cellar) {
    const auto writeRoom = [this](const char* name, const char* group, int x, int y, std::string_view furniture,
                                  const std::string& wiring = "") {
        const FlatRoom room{.columns = ROOM_COLUMNS, .rows = ROOM_ROWS, .x = x, .y = y, .group = group};
        // An unfurnished room gets no layer at all, just its floor.
        const std::string layer = furniture.empty() ? "" : room.Layer("a", {0, STANDING_ROW}, Tokens(furniture));
        WriteData(fmt::format("levels/jungle/{}.xml", name), room.Xml(layer + wiring));
    };
    // Places within group 0 are in cells: the annex begins at x 40, where the hall ends, and the
    // cellar at y -8, one room height below it.
    writeRoom("hall", "0", 0, 0, hall, wiring);
    writeRoom("annex", "0", ROOM_COLUMNS, 0, "");
    writeRoom("cellar", "0", 0, -ROOM_ROWS, cellar);
    writeRoom("yard", "YARD", 0, 0, "....I");
    WriteData("levels/groups.yaml", GROUPS);
    WriteData("templates/tiles/receiver.yaml", "Receiver: {components: {TileData: {}, ToggleEvent: {}}}");
    // This must come before StartGame, which loads the managers.
    SetStartingRoom("hall");
    StartGame();
    RunSeconds(1);
}

std::string SmallWorldTest::Wire(int sender, int receiver) {
    return fmt::format(R"(<conn mx="{}" my="{}" sx="{}" sy="{}"/>)", sender, STANDING_ROW, receiver, STANDING_ROW);
}

void SmallWorldTest::WalkTo(int column) {
    const Key key = column > Column() ? Key::RIGHT : Key::LEFT;
    SetKey(key, true);
    // A pad or death can take the hero before the column is reached, so these end the walk too.
    // The direction is chosen once, above.
    EXPECT_TRUE(RunUntil([column] { return Flow().m_IsPlayerDead || Hero().m_IsTeleporting || Column() == column; }));
    SetKey(key, false);
    RunFrames(3);
}

void SmallWorldTest::AwaitArrival() {
    // Without this first wait the second would already be true before the pad has taken the hero.
    EXPECT_TRUE(RunUntil([] { return Hero().m_IsTeleporting; }));
    EXPECT_TRUE(RunUntil([] { return !Hero().m_IsTeleporting; }));
    RunSeconds(1);
}

void SmallWorldTest::Press() {
    TapKey(Key::SPACE);
    RunFrames(3);
}

void SmallWorldTest::Blast(int column) {
    // Row 6 gives -7 cells, the top of the floor. No room offset is added, so columns count from
    // the hall's left side at x 0.
    const Vec2 floor = Vec2{static_cast<float>(column) + 0.5f, -(STANDING_ROW + 1)} * CELL_UNITS;
    SimplePool::Spawn(Template::Named("Bomb"), floor).Get<Bomb>()->Explode(false);
    RunFrames(2);
}

void SmallWorldTest::DieAndReturn() {
    Hero().Die();
    EXPECT_TRUE(RunUntil([] { return !Flow().m_IsPlayerDead && !Hero().IsRespawning(); }));
}

int SmallWorldTest::Column() {
    // Outside the checkpoint the count runs on across the group, so the annex begins at column 40.
    const float roomLeft = Flow().m_InCheckpoint ? Flow().GetOverlappingLevel()->Position().x : 0;
    return static_cast<int>((Hero().Position().x - roomLeft) / CELL_UNITS);
}

int SmallWorldTest::Gems() {
    return Flow().m_Inventory->GetItemCount(LevelStart::GREENGEM);
}

bool SmallWorldTest::IsScreenClear() {
    return Scenes::Find<ScreenWipe>()->Coverage() == 0;
}

}  // namespace skarvel
