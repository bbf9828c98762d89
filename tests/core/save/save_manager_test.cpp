/*
 * Checks what reaches the disk and when saving is announced. The fixture listens for the start and
 * the end of a save and notes them as brackets, so a completed save reads "()" and a failed one
 * "(".
 */
#include "core/save/save_manager.h"

#include <filesystem>

#include "core/bus/messenger.h"
#include "engine/platform/preferences.h"
#include "engine/platform/save_folder.h"
#include "objects/inventory/inventory_item.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

using namespace std::literals;

class SaveManagerTest : public GameTest {
protected:
    SaveManagerTest() {
        Messenger<>::AddListener("SaveStarted", this, &SaveManagerTest::Started);
        Messenger<>::AddListener("SaveComplete", this, &SaveManagerTest::Completed);
    }

    void Started() { m_Heard += "("; }
    void Completed() { m_Heard += ")"; }

    std::string m_Heard;
};

TEST_F(SaveManagerTest, OnlySavingReachesTheDiskAndIsAnnounced) {
    SaveManager::SetInt("bottles"sv, 2);
    EXPECT_FALSE(SaveFolder::Has(Preferences::FILE_NAME));
    EXPECT_EQ(m_Heard, "");

    SaveManager::Save();
    EXPECT_TRUE(SaveFolder::Has(Preferences::FILE_NAME));
    SaveManager::ClearPrefs();
    EXPECT_FALSE(SaveManager::HasKey("bottles"sv));
    // One pair comes from Save and one from ClearPrefs; SetInt announced nothing.
    EXPECT_EQ(m_Heard, "()()");
}

TEST_F(SaveManagerTest, AnObjectFileReadsBackUntilItIsCleared) {
    const SaveWrapper written{{{"Greengem", 3}}};
    SaveWrapper read;
    // Clearing a file that was never written leaves nothing to load.
    SaveManager::ClearFile("bank.dat");
    EXPECT_FALSE(SaveManager::LoadObject(read, "bank.dat"));

    SaveManager::SaveObject(&written, "bank.dat");
    EXPECT_TRUE(SaveManager::LoadObject(read, "bank.dat"));
    EXPECT_EQ(read.list.at(0).m_Count, 3);

    SaveManager::ClearFile("bank.dat");
    EXPECT_EQ(SaveFolder::Read("bank.dat"), "");
    // A cleared file still exists, only empty. Loading it succeeds but doesn't touch the target,
    // so the one item from the earlier load remains.
    EXPECT_TRUE(SaveManager::LoadObject(read, "bank.dat"));
    EXPECT_EQ(read.list.size(), 1u);
}

TEST_F(SaveManagerTest, AnObjectThatCannotBeWrittenIsNotAnnouncedAsSaved) {
    // A folder that bears the file's name makes the write fail.
    std::filesystem::create_directory(SaveFolder::PathOf("bank.dat"));
    const SaveWrapper bank;
    EXPECT_THROW(SaveManager::SaveObject(&bank, "bank.dat"), SaveError);
    EXPECT_EQ(m_Heard, "(");
}

}  // namespace
}  // namespace skarvel
