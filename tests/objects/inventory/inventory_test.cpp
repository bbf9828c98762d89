/*
 * Follows items through the temporary, session and permanent stores: picking up, banking,
 * spending, dying and restarting. An item picked up in a room also remembers its room, column and
 * row, and that record decides whether it counts as taken when the room is built again. The
 * permanent store is saved as JSON text in the preferences, which the last two tests read and
 * damage directly.
 */
#include "objects/inventory/inventory.h"

#include "engine/platform/preferences.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

constexpr const char* FIRST_ROOM = "INTRO";

class InventoryTest : public GameTest {
protected:
    // Fetched anew on each use, because RestartEngine replaces the managers and a reference kept
    // across it would dangle.
    Inventory& Items() {
        LoadManagers();
        return *Flow().m_Inventory;
    }

    // The row is fixed at 4, here and in IsTaken, so the column alone tells two pickups apart.
    void PickUp(const char* item, int column) {
        Items().StoreSingleItem(FIRST_ROOM, column, 4, item, Items().m_TemporaryInventory, false);
    }

    bool IsTaken(const char* item, int column) {
        return Items().CheckIfCollected(item, ItemInfo{Flow().m_Importer->GetLevelIndex(FIRST_ROOM), column, 4});
    }
};

TEST_F(InventoryTest, SpendsTheSessionBankThenTheTemporaryThenThePermanent) {
    struct Case {
        int price;
        bool paid;
        std::array<int, 3> left;
    };
    // The stores hold 2, 3 and 4. A price of 4 takes 2 from the session and 2 from the temporary
    // store, leaving 0, 1 and 4. A price of 10 exceeds the sum of 9 and takes nothing, and a price
    // of zero or less is paid without taking anything.
    for (const Case& test : {Case{-3, true, {2, 3, 4}}, Case{0, true, {2, 3, 4}}, Case{2, true, {0, 3, 4}},
                             Case{4, true, {0, 1, 4}}, Case{9, true, {0, 0, 0}}, Case{10, false, {2, 3, 4}}}) {
        Items().ClearData();
        Items().StoreSession("Greengem", 2);
        Items().StoreTemp("Greengem", 3);
        Inventory::StoreItem("Greengem", Items().m_PermInventory, 4);

        EXPECT_EQ(Items().TryUseItem("Greengem", test.price), test.paid) << test.price;
        const std::array left{Items().GetSessionItem("Greengem")->m_Count, Items().GetTempItem("Greengem")->m_Count,
                              Items().GetPermItem("Greengem")->m_Count};
        EXPECT_EQ(left, test.left) << test.price;
    }
}

TEST_F(InventoryTest, ADeathReturnsOnlyWhatWasNeitherBankedNorSpent) {
    PickUp("Greengem", 1);
    Items().SessionBankItems();
    PickUp("Greengem", 2);
    PickUp("KeyCard", 3);
    PickUp("KeyCard", 4);
    // Spends the card from column 3, the first one picked up. Its place stays taken after the
    // death, while the unspent card from column 4 returns to its room.
    ASSERT_TRUE(Items().TryUseItem("KeyCard", 1));
    Items().ClearTempItems();

    EXPECT_TRUE(IsTaken("Greengem", 1));
    EXPECT_FALSE(IsTaken("Greengem", 2));
    EXPECT_TRUE(IsTaken("KeyCard", 3));
    EXPECT_FALSE(IsTaken("KeyCard", 4));
    EXPECT_EQ(Items().GetItemCount("Greengem"), 1);
    EXPECT_EQ(Items().GetItemCount("KeyCard"), 0);
}

TEST_F(InventoryTest, ThePermanentBankSurvivesARestartWithWhatWasSpent) {
    // A room the importer does not know is recorded with level index -1. This gem and the five
    // below make six, so the group's 10 drop to 4.
    Items().StoreSingleItem("nowhere", 5, 6, "Greengem", Items().m_TemporaryInventory, false);
    Items().StoreTemp("Greengem", 5);
    Flow().m_CurrentGroupID = "0";
    Flow().m_GemsLeftPerGroup["0"] = 10;
    Items().PermBankItems("");
    EXPECT_EQ(Flow().GemsLeftInGroup("0"), 4);

    Items().TryUseItem("Greengem", 2);
    Items().Save();
    // Six less the two spent leaves 4. The five gems stored without a place have no entry in the
    // directory.
    EXPECT_EQ(Preferences::GetString("permInventory"),
              R"({"list":[{"m_Name":"Greengem","m_Count":4,)"
              R"("m_InfoDirectory":[{"m_LevelIndex":-1,"m_X":5,"m_Y":6,"m_Used":true}]}]})");

    RestartEngine();
    EXPECT_EQ(Items().GetItemCount("Greengem"), 4);
    EXPECT_TRUE(Items().CheckIfCollected("Greengem", ItemInfo{-1, 5, 6}));
}

TEST_F(InventoryTest, ADamagedBankIsKeptAsideAndStartsEmpty) {
    int number = 0;
    // Text that breaks off, a list of the wrong type, and a count too large for an integer.
    for (const char* saved : {R"({"list":[{"m_Name":"Gree)", R"({"list":7})",
                              R"({"list":[{"m_Name":"Greengem","m_Count":1e99,"m_InfoDirectory":[]}]})"}) {
        Preferences::SetString("permInventory", saved);
        RestartEngine();
        EXPECT_TRUE(Items().m_PermInventory.empty());
        Items().Save();
        // The copy matches the damaged text exactly, even after Save has written the empty bank.
        // The number rises with each damaged bank, so earlier copies are kept.
        EXPECT_EQ(Preferences::GetString("permInventory.damaged-" + std::to_string(++number)), saved);
    }
}

}  // namespace
}  // namespace skarvel
