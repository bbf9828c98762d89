/*
 * Builds rooms from short level texts and checks their tiles, merged colliders, belts, resets and
 * error messages, then does the same for the game's own list of groups. The fixture writes its
 * tile templates and loads the managers; each Load writes one room file and imports it. Tiles,
 * Belts and Colliders turn the built room into text, so that a table of cases can set tokens
 * beside the expected result. A cell measures 16 units, and rows count downwards while y points
 * up.
 */
#include <fmt/core.h>

#include <tuple>

#include "engine/physics/collider.h"
#include "engine/physics/one_way_platform.h"
#include "engine/render/sprite_renderer.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "levels/rooms/level.h"
#include "levels/rooms/marching_squares.h"
#include "levels/rooms/tile_data.h"
#include "objects/platforms/conveyor.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

// Bare and BareBelt must keep their places in this text, because the expected errors cite
// fixture.yaml:18 and fixture.yaml:20, counted with the empty first line. Bare lacks a collider;
// BareBelt inherits one from Wall1 but lacks a conveyor.
constexpr const char* TILES = R"(
Mark: {components: {TileData: , SpriteRenderer: }}
Wall1:
  components: {TileData: {m_Merge: WALL}, BoxCollider: {offset: [8, -8]}}
Wall2:
  components: {TileData: {m_Merge: WALL2x2}, BoxCollider: {size: [32, 32], offset: [16, -16]}}
Cloud1:
  base: Wall1
  components: {TileData: {m_Merge: CLOUD}, OneWayPlatform: }
Wall21:
  components: {TileData: {m_Merge: WALL2x1}, BoxCollider: {size: [32, 16], offset: [16, -8]}}
BeltR:
  base: Wall1
  components: {TileData: {m_Merge: CONVEYOR_RIGHT}, Conveyor: {m_Center: [8, -8], m_Size: [16, 16]}}
BeltL:
  base: BeltR
  components: {TileData: {m_Merge: CONVEYOR_LEFT}}
Bare:
  components: {TileData: {m_Merge: WALL}}
BareBelt:
  base: Wall1
  components: {TileData: {m_Merge: CONVEYOR_LEFT}}
Resets:
  components:
    TileData:
    Reset: {m_SharedEvent: [shared/Object.Destroy], m_LeaveEvent: [left/Object.Destroy], m_ResetEvent: [died/Object.Destroy]}
  children: {shared: , left: , died: }
)";

class Import : public GameTest {
protected:
    Import() {
        // The templates have to be on disk before the managers load.
        WriteData("templates/tiles/fixture.yaml", TILES);
        LoadManagers();
    }

    static MapImporter& Importer() { return *Flow().m_Importer; }

    // Gives null when the importer refuses the file. Each call overwrites the same room.xml.
    Object* LoadXml(const std::string& xml) {
        WriteData("levels/fixture/room.xml", xml);
        return Importer().LoadLevel(LevelAsset::At("fixture/room.xml"), "jungle", true);
    }

    /// A room five cells wide and two high, whose layers must fill its ten cells.
    Object& Load(const std::string& layers) {
        Object* room = LoadXml(fmt::format(R"(<level w="5" h="2" x="0" y="0" group="0">{}</level>)", layers));
        // A refused room comes back as null, which the returned reference cannot express, so the
        // test stops here and names the layers.
        if (!room) throw std::invalid_argument("the fixture room was refused: " + layers);
        return *room;
    }

    // Lists the cell of each tile as "x,y ", with a "+" in front when its sprite is flipped. A
    // tile without a sprite renderer gets no sign.
    static std::string Tiles(const Object& room) {
        std::string text;
        for (const TileData* tile : room.GetAllAtOrBelow<TileData>()) {
            const SpriteRenderer* renderer = tile->Get<SpriteRenderer>();
            text += fmt::format("{}{},{} ", renderer && renderer->flipX ? "+" : "", tile->m_TileX, tile->m_TileY);
        }
        return text;
    }

    /// The area that each belt pushes in, from its tile.
    static std::string Belts(const Object& room) {
        std::string text;
        for (const Conveyor* belt : room.Child(0).GetAllAtOrBelow<Conveyor>())
            text += fmt::format("{}x{}@{},{} ", belt->m_Size.x, belt->m_Size.y, belt->m_Center.x, belt->m_Center.y);
        return text;
    }

    static std::string Colliders(const Object& room) {
        std::string text;
        // Child(0) is the first layer. The top edge is turned into a distance downwards, so the
        // second row reads 16; subtracting from 0 rather than negating keeps the first row from
        // printing as "-0".
        for (const BoxCollider* box : room.Child(0).GetAllAtOrBelow<BoxCollider>())
            text +=
                fmt::format("{}x{}@{},{} ", box->Size().x, box->Size().y, box->Bounds().min.x, 0 - box->Bounds().max.y);
        return text;
    }
};

TEST_F(Import, TokensFillCellsRowByRow) {
    // Six blanks fill the first row of five and one cell of the second, so Mark lands at 1,1. A
    // repeated token runs on into the next row, and its flip goes with it: +Mark:2 from cell 4
    // gives 4,0 and 0,1. Unknown names still take up their cell, which puts the Mark after two of
    // them at 2,0.
    const std::pair<const char*, const char*> cases[] = {
        {"-:6,Mark,-:3", "1,1 "},
        {"Mark:0,Mark:,-:9", "0,0 "},
        {"-:4,+Mark:2,-:4", "+4,0 +0,1 "},
        {"Nope,auto_nope,Mark,-:7", "2,0 "},
    };
    for (const auto& [tokens, tiles] : cases) EXPECT_EQ(Tiles(Load(fmt::format("<a>{}</a>", tokens))), tiles) << tokens;
    EXPECT_EQ(CountLogged("Nope not found in level: room"), 1);
}

TEST_F(Import, AnUnknownWallIsReplacedSoThatNoHoleOpens) {
    // In the layer <t> an unknown name gets a solid cell of 16 by 16, where in <a> the cell stays
    // empty.
    EXPECT_EQ(Colliders(Load("<t>Nope,-:9</t>")), "16x16@0,0 ");
    EXPECT_EQ(CountLogged("Nope replaced with dummy in room"), 1);
}

TEST_F(Import, LikeTilesShareOneCollider) {
    // Tiles join along a row first, and only what stands alone in its row joins downwards: two
    // rows of three stay two colliders, while two single walls above each other become 16x32.
    // Different m_Merge values never join in these cases, even side by side: Wall1 stays apart
    // from Cloud1 and Wall21, and BeltR from BeltL.
    const std::pair<const char*, const char*> cases[] = {
        {"Wall1:3,-:2,Wall1:3,-:2", "48x16@0,0 48x16@0,16 "},
        {"Wall1,-:4,Wall1,-,Wall1:2,-", "16x32@0,0 32x16@32,16 "},
        {"Wall2,-,Wall2,-,Wall2,-:5", "96x32@0,0 "},
        {"Wall1,Cloud1:2,Wall1,-:6", "16x16@0,0 32x16@16,0 16x16@48,0 "},
        {"Wall21,-,Wall21,-,Wall21,-:5", "96x16@0,0 "},
        {"Wall21,-:4,Wall21,-,Wall1,-:2", "32x32@0,0 16x16@32,16 "},
        {"BeltR:2,BeltL:3,-:5", "32x16@0,0 48x16@32,0 "},
        {"BeltR,-:4,BeltR,-:4", "16x32@0,0 "},
    };
    for (const auto& [tokens, colliders] : cases)
        EXPECT_EQ(Colliders(Load(fmt::format("<t>{}</t>", tokens))), colliders) << tokens;
    // Four merged clouds must leave one platform component, not four.
    EXPECT_EQ(Load("<t>Cloud1:4,-:6</t>").GetAllAtOrBelow<OneWayPlatform>().size(), 1);
    // A belt's centre is measured from its own tile: the second belt starts 32 units along the
    // row, yet its centre is 24, half its width of 48.
    EXPECT_EQ(Belts(Load("<t>BeltR:2,BeltL:3,-:5</t>")), "32x16@16,-8 48x16@24,-8 ");
    EXPECT_EQ(Belts(Load("<t>BeltR,-:4,BeltR,-:4</t>")), "16x32@8,-16 ");
}

TEST_F(Import, ATileThatMergesWithoutItsPartsIsNamedAndTheRoomIsStillBuilt) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Wall1,Bare,Wall1:2,-:6", "16x16@0,0 32x16@32,0 ",
         "Bare (data/templates/tiles/fixture.yaml:18) at 1,0 of room room merges but has no box collider"},
        {"Wall1,BareBelt,Wall1,-:7", "16x16@0,0 16x16@16,0 16x16@32,0 ",
         "BareBelt (data/templates/tiles/fixture.yaml:20) at 1,0 of room room merges but has no conveyor"},
    };
    for (const auto& [tokens, colliders, error] : cases) {
        // The second layer shows that the import went on after the error. Bare leaves a gap in the
        // wall at column 1, while BareBelt keeps its own collider there, unmerged with its
        // neighbours.
        const Object& room = Load(fmt::format("<t>{}</t><a>-:6,Mark,-:3</a>", tokens));
        EXPECT_EQ(Colliders(room), colliders) << tokens;
        EXPECT_EQ(Tiles(room.Child(1)), "1,1 ") << tokens;
        EXPECT_TRUE(TakeError(error)) << tokens;
    }
}

TEST_F(Import, AMalformedFileIsNamedAndGivesNoRoom) {
    // Both limits are 100000. A side of 1000000 is refused by itself, before the number of cells
    // matters; 1000 by 1000 fails on the cells. A room of 1000 by 100 is just allowed, so its two
    // layers reach the limit on tiles instead, with 100001.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<level w="x" h="2" x="0" y="0"/>)", "the attribute 'w'"},
        {R"(<level w="0" h="2" x="0" y="0"/>)", "the attribute 'w'"},
        {R"(<level w="1000000" h="1000000" x="0" y="0"/>)", "the attribute 'w'"},
        {R"(<level w="1000" h="1000" x="0" y="0"/>)", "a room of 1000 × 1000 cells is larger than the 100000"},
        {R"(<level w="2" h="2" x="0"/>)", "the attribute 'y'"},
        {R"(<level w="2" h="2" x="0" y="0"><a>Mark:two</a></level>)", "the token 'Mark:two'"},
        {R"(<level w="2" h="2" x="0" y="0"><conn sx="1"/></level>)", "the attribute 'sy'"},
        {R"(<level w="2" h="2" x="0" y="0"><a>Mark</a></level>)", "the layer <a> ends after 1 of the room's 4 cells"},
        {R"(<level w="2" h="2" x="0" y="0"><a>Mark:4</a><t/></level>)", "the layer <t> ends after 0 of the room's 4"},
        {R"(<level w="2" h="2" x="0" y="0"><a>-:4,Mark</a></level>)",
         "the token 'Mark' at cell 4 goes past the room's 4"},
        {R"(<level w="2" h="2" x="0" y="0"><a>-:1000000</a></level>)", "the token '-:1000000' at cell 0 goes past"},
        {R"(<level w="1000" h="100" x="0" y="0"><a>Mark:100000</a><b>Mark,-:99999</b></level>)",
         "its layers place more than the 100000 tiles that a room may have"},
        {R"(<room w="2" h="2" x="0" y="0"/>)", "the file's element must be <level>, not <room>"},
        {R"(<level w="2" h="2" x="0" y="0"/><level w="2" h="2" x="0" y="0"/>)",
         "the file holds a second element, <level>,"},
        {R"(<level w="2" h="2" x="0" y="0" group="R9G9"/>)", "the list of groups holds no group 'R9G9'"},
        {"<level", ""},
    };
    for (const auto& [xml, fault] : cases) {
        EXPECT_FALSE(LoadXml(xml)) << xml;
        EXPECT_TRUE(TakeError(fmt::format("levels/fixture/room.xml is malformed: {}", fault))) << xml;
    }
    // A refused file must not leave a group behind either, not even an empty one.
    EXPECT_TRUE(Importer().m_LevelGroups.empty());
}

TEST_F(Import, AResetPutsATileBackAndFiresTheEventsOfItsOccasion) {
    Object& room = Load("<a>-,Resets,-:8</a>");
    Object& tile = room.Child(0).Child(0);
    // Moved away from its cell at column 1, so that the return to 16,0 is the work of the reset.
    tile.SetPosition({99, 99});

    // Each event destroys one child, so the children that remain tell which events have fired.
    // This call fires the shared and the leaving event and spares "died", which the second call
    // removes.
    LevelStart::ResetLevel(&room, false, true);
    EXPECT_EQ(tile.Position(), (Vec2{16, 0}));
    ASSERT_EQ(tile.ChildCount(), 1);
    EXPECT_EQ(tile.Child(0).Name(), "died");
    LevelStart::ResetLevel(&room, true, false);
    EXPECT_EQ(tile.ChildCount(), 0);
}

TEST_F(Import, TheBakedListOfGroupsAgreesWithTheLevelFiles) {
    const auto roomsByGroup = [] {
        // The groups keep their order in the comparison, while the rooms within a group are a set
        // and may come in any order.
        std::vector<std::pair<std::string, std::set<std::string>>> groups;
        for (const auto& group : Importer().m_LevelGroupAsset.m_Groups) {
            auto& rooms = groups.emplace_back(group.m_WorldID + group.m_GroupID, std::set<std::string>()).second;
            for (const LevelAsset& level : group.m_Xmls) rooms.insert(level.path);
        }
        return groups;
    };
    // Copied before ProcessXMLGroups builds the list anew from the level files.
    const auto baked = roomsByGroup();
    Importer().ProcessXMLGroups();
    EXPECT_EQ(roomsByGroup(), baked);
}

TEST_F(Import, EveryGroupBuildsFromKnownTiles) {
    for (const auto& group : Importer().m_LevelGroupAsset.m_Groups) {
        Importer().PreloadGroup(group.m_GroupID, group.m_WorldID, false);
        EXPECT_EQ(Importer().GetGroupLevels(group.m_GroupID).size(), group.m_Xmls.size());
        for (const Level* room : Importer().GetGroupLevels(group.m_GroupID))
            EXPECT_FALSE(room->m_PlayerStarts.empty()) << room->Name();
        // Clears the group just checked before the next one is built.
        Flow().DestroyOldLevels(true);
    }
    EXPECT_EQ(CountLogged("Tile:"), 0);
}

TEST(Outline, ASingleCellIsWalkedForThreeSteps) {
    MarchingSquares tracer;
    tracer.AddTile({5, 5});
    // The cells are compared in order, so a walk that starts elsewhere or turns the other way
    // fails too.
    EXPECT_EQ(tracer.PixelOutline(), (std::vector<Cell>{{4, 4}, {5, 4}, {4, 5}, {5, 6}, {4, 6}, {6, 5}, {6, 6}}));
}

TEST_F(Import, AnActivityResetSwitchesComponentsBackToHowTheyBegan) {
    Object& tile = Make(R"(Tile:
        components: {ActivityReset: , SpriteRenderer: }
        children: {part: {active: false, components: {BoxCollider: {enabled: false}}}})");
    // Both are set against how they began, one off and one on, so the reset has to work in both
    // directions and reach into an inactive child.
    tile.Get<SpriteRenderer>()->SetEnabled(false);
    tile.GetAtOrBelow<BoxCollider>()->SetEnabled(true);
    tile.Send("ResetComponentActivity");
    EXPECT_TRUE(tile.Get<SpriteRenderer>()->IsEnabled());
    EXPECT_FALSE(tile.GetAtOrBelow<BoxCollider>()->IsEnabled());
}

}  // namespace
}  // namespace skarvel
