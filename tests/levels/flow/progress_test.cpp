/*
 * Checks how level completion, the starting group, the elixir bottles and the all-gems achievement
 * follow from the saved preferences, using a list of three small groups. A test stores
 * preferences, lets the managers load them, drives the level flow and reads the results back. The
 * completion record is text with one entry per group, made of world index, group and a completion
 * from 0 to 2, so "1-B-2," is group B of the second world, complete.
 */
#include <filesystem>

#include "core/bus/messenger.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "levels/flow/level_start.h"
#include "objects/inventory/inventory.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

class Progress : public GameTest {
protected:
    Progress() {
        WriteData("levels/groups.yaml", R"(m_Groups:
            - {m_GroupID: "0", m_WorldID: jungle, m_Xmls: []}
            - {m_GroupID: A, m_WorldID: jungle, m_Xmls: []}
            - {m_GroupID: B, m_WorldID: temple, m_Xmls: []})");
    }

    void StartWith(const std::string& progress, const std::string& startGroup) {
        // The strings must be stored between the restart and the loading, because loading is what
        // reads and repairs them.
        RestartEngine();
        SaveManager::SetString(prefs::PROGRESS, progress);
        SaveManager::SetString(prefs::START_GROUP, startGroup);
        LoadManagers();
    }
};

TEST_F(Progress, CompletionOnlyRisesAndOutlastsARestart) {
    LoadManagers();
    EXPECT_EQ(SaveManager::GetString(prefs::PROGRESS), "0-0-0,0-A-0,1-B-0,");
    Flow().AddGemToGroupCount("0");
    Flow().CheckpointUnlocked("0");
    // Group 0 has a counted gem that was not banked, so its checkpoint gives 1; A has none left
    // over and gets 2, which the later 1 must not lower.
    Flow().CheckpointUnlocked("A");
    Flow().UpdateLevelCompletion(1, "A");
    Flow().UpdateLevelCompletion(2, "unknown");
    // More banked than were counted: not a group known to be empty.
    Flow().AddGemToGroupCount("B");
    // One gem counted less three banked is below zero, and B must still end at 1 rather than 2.
    Flow().RemoveFromGroupCount("B", LevelStart::GREENGEM, 3);
    Flow().CheckpointUnlocked("B");

    RestartEngine();
    // Read before the managers load again, so this is the text as it was stored and not as a
    // repair would leave it.
    EXPECT_EQ(SaveManager::GetString(prefs::PROGRESS), "0-0-1,0-A-2,1-B-1,");
}

TEST_F(Progress, ADamagedRecordKeepsWhatCanBeReadAndStartsAsFarAsThatAllows) {
    const struct {
        const char *saved, *start, *repaired, *group;
    } cases[] = {
        {"0-0-2,0-A-1,1-B-0,", "A", "0-0-2,0-A-1,1-B-0,", "A"},  {"0-0-2,0-A-", "nope", "0-0-2,0-A-0,1-B-0,", "A"},
        {"0-0-x,,-,7-A-1,0-Z-2", "", "0-0-0,0-A-1,1-B-0,", "B"}, {"1-B-99", "../B", "0-0-0,0-A-0,1-B-2,", "B"},
        {"\x01\xff", "nope", "0-0-0,0-A-0,1-B-0,", "0"},
    };
    // Unreadable completions become 0, too high ones 2, unknown groups are dropped and absent ones
    // added. A known start is kept; otherwise play starts at the group after the furthest one with
    // progress, or at the last group: A at 1 leads to B, and B at 2 stays at B.
    for (const auto& [saved, start, repaired, group] : cases) {
        StartWith(saved, start);
        EXPECT_EQ(SaveManager::GetString(prefs::PROGRESS), repaired);
        EXPECT_EQ(Flow().GetStartingGroup(), group) << saved;
    }
}

TEST_F(Progress, AMissingStartIsLeftMissing) {
    SaveManager::SetString(prefs::PROGRESS, "0-0-2,0-A-1,1-B-0,");
    LoadManagers();
    EXPECT_FALSE(SaveManager::HasKey(prefs::START_GROUP));
    EXPECT_FALSE(SaveManager::HasKey(prefs::START_WORLD));
}

TEST_F(Progress, ThePlayerOwnsAtLeastOneBottleAndEachFurtherOneCostsMore) {
    struct Case {
        int saved, owned, price;
    };
    LoadManagers();
    // Saved counts below one are raised to one. The price goes by the bottles owned, and six and
    // nine both cost 40.
    for (const Case& test : {Case{-4, 1, 20},
                             {0, 1, 20},
                             {1, 1, 20},
                             {2, 2, 22},
                             {3, 3, 25},
                             {4, 4, 28},
                             {5, 5, 30},
                             {6, 6, 40},
                             {9, 9, 40}}) {
        SaveManager::SetInt(prefs::ELIXIR_BOTTLES, test.saved);
        Flow().RefreshElixir();
        EXPECT_EQ(Flow().m_Inventory->GetItemCount("Elixir"), test.owned) << test.saved;
        EXPECT_EQ(Flow().NextUpgradeCost(), test.price) << test.saved;
    }
}

TEST_F(Progress, AllGemsNeedsEveryGroupComplete) {
    StartWith("0-0-2,0-A-1,1-B-2,", "B");
    Flow().CheckForAllGems();
    EXPECT_EQ(CountLogged("UNLOCK CHEEVO: ALL_GEMS"), 0);
    // A was the one group short of 2, so this rise completes the record.
    Flow().UpdateLevelCompletion(2, "A");
    Flow().CheckForAllGems();
    EXPECT_EQ(CountLogged("UNLOCK CHEEVO: ALL_GEMS"), 1);
}

TEST_F(Progress, ErasingTheDataGivesANewGame) {
    StartWith("0-0-2,0-A-1,1-B-0,", "B");
    SaveManager::SetInt(prefs::ELIXIR_BOTTLES, 3);
    Messenger<>::Broadcast("ResetData");

    RestartEngine();
    LoadManagers();
    Flow().RefreshElixir();
    EXPECT_EQ(SaveManager::GetString(prefs::PROGRESS), "0-0-0,0-A-0,1-B-0,");
    EXPECT_EQ(Flow().GetStartingGroup(), "");
    EXPECT_EQ(Flow().m_ElixirBottles, 1);
}

// A file left by an older edition, that the game can no longer clear, must not stop the rest of the erasing.
TEST_F(Progress, ErasingTheDataGoesOnPastAFileThatCannotBeCleared) {
    StartWith("0-0-2,0-A-1,1-B-0,", "B");
    // A directory that bears the file's name makes the clearing fail.
    std::filesystem::create_directory(SavePath() + "/Inventory.dat");
    Messenger<>::Broadcast("ResetData");
    EXPECT_TRUE(TakeError("Inventory.dat was not cleared"));
    EXPECT_EQ(Flow().GetStartingGroup(), "");
    EXPECT_EQ(SaveManager::GetString(prefs::PROGRESS), "0-0-0,0-A-0,1-B-0,");
}

}  // namespace
}  // namespace skarvel
