/*
 * Starts the game on saves that are damaged or cannot be written, and checks that play goes on,
 * that the log names the trouble and that whatever is readable survives. The damage is planted
 * through Preferences or a blocker before the start, and the results are read back from the
 * running managers or from Preferences after a restart.
 */
#include <functional>
#include <memory>

#include "core/sound/sound_manager.h"
#include "engine/platform/preferences.h"
#include "levels/flow/level_start.h"
#include "objects/inventory/inventory.h"
#include "support/game_test.h"
#include "support/unwritable_saves.h"

namespace skarvel {
namespace {

class DamagedSaves : public GameTest {
protected:
    static int Held(const char* item) { return Flow().m_Inventory->GetItemCount(item); }
};

TEST_F(DamagedSaves, ASoundSwitchOfTheWrongTypeIsNamedAndSilencesNothing) {
    for (const char* key : {"music enabled", "sfx enabled"}) Preferences::SetString(key, "yes");
    StartGame();
    RunSeconds(2);
    EXPECT_GT(SoundManager::Instance()->MusicTracks().at(SoundManager::THEME_CHANNEL).m_Source->volume, 0);
    EXPECT_EQ(CountLogged("\"sfx enabled\" is of the wrong type"), 1);
}

TEST_F(DamagedSaves, AnInventoryKeepsEveryRecordThatCanBeRead) {
    // The list mixes a bare number, a record with a text index and a null directory with good
    // entries. Greengem must come out as 1, not as the saved 2147483647, which matches its one
    // readable record that is not used; the used one at 4, 3 must still count as collected.
    Preferences::SetString("permInventory", R"({"list":[7,
        {"m_Name":"Greengem","m_Count":2147483647,"m_InfoDirectory":[
            {"m_LevelIndex":1,"m_X":2,"m_Y":3,"m_Used":false}, {"m_LevelIndex":"one"},
            {"m_LevelIndex":1,"m_X":4,"m_Y":3,"m_Used":true}]},
        {"m_Name":"Chest","m_Count":2,"m_InfoDirectory":null}]})");
    for (int start = 0; start < 2; ++start) {
        RestartEngine();
        LoadManagers();
        EXPECT_EQ(Held(LevelStart::GREENGEM), 1);
        EXPECT_EQ(Held("Chest"), 2);
        EXPECT_TRUE(Flow().m_Inventory->CheckIfCollected(LevelStart::GREENGEM, ItemInfo{1, 4, 3}));
    }
    EXPECT_EQ(CountLogged("The saved inventory is damaged"), 1);
}

TEST_F(DamagedSaves, TheGameGoesOnWithAFullOrUnwritableFolderAndSavesOnceItCan) {
    // Functions rather than objects, so that each blocker exists only during its own round.
    const std::pair<const char*, std::function<std::shared_ptr<void>()>> blockers[] = {
        {"R1G1", [] { return std::make_shared<FullDisk>(); }},
        {"R1G2", [this] { return std::make_shared<FolderInTheWay>(SavePath()); }},
    };
    for (const auto& [group, block] : blockers) {
        RestartEngine();
        {
            const std::shared_ptr<void> blocked = block();
            StartGame();
            Flow().JumpToLevel(group, "jungle");
            ASSERT_TRUE(RunUntil([] { return !Flow().IsReloading(); }));
            EXPECT_TRUE(TakeError("The game was not saved. Cannot write"));
        }
        // The inner scope has released the blocker by now; were it still held, the group could not
        // be written and read back.
        RestartEngine();
        EXPECT_EQ(Preferences::GetString("START_GROUP"), group);
    }
}

}  // namespace
}  // namespace skarvel
