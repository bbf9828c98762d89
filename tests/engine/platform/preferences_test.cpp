/*
 * Checks that preferences outlast restarts, damaged files, obstacles in the save folder, failed
 * writes and a killed process. Most tests set values through Preferences, place or inspect files
 * through SaveFolder, and call RestartEngine to have the values saved and read back. The number of
 * log lines shows that a fault is told once and not at each start. The test of cut files needs no
 * engine and works on the text format alone.
 */
#include "engine/platform/preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/data/data_files.h"
#include "engine/platform/preference_file.h"
#include "engine/platform/save_folder.h"
#include "support/engine_test.h"
#include "support/hostile_files.h"
#include "support/unwritable_saves.h"

namespace skarvel {
namespace {

using PreferencesTest = EngineTest;

TEST_F(PreferencesTest, SurviveQuittingAndReadAsTheirOwnTypeOnly) {
    const std::string awkward = "two\nlines, \"quoted\", 宝石";
    Preferences::SetInt("bottles", -3);
    Preferences::SetString("note", awkward);
    Preferences::SetString("digits", "12");
    RestartEngine();

    EXPECT_EQ(Preferences::GetInt("bottles"), -3);
    EXPECT_EQ(Preferences::GetString("note"), awkward);
    // "12" is not converted to a number: a getter of another type acts as if the key were missing
    // and gives the fallback.
    EXPECT_EQ(Preferences::GetInt("digits", 7), 7);
    EXPECT_EQ(Preferences::GetString("bottles"), "");
}

TEST_F(PreferencesTest, AreWrittenWhenTheSystemPauses) {
    Preferences::SetInt("bottles", 2);
    // Setting a value changes memory only; the pause is what writes the file.
    EXPECT_FALSE(SaveFolder::Has(Preferences::FILE_NAME));
    m_Engine->SetSystemPaused(true);
    EXPECT_TRUE(SaveFolder::Has(Preferences::FILE_NAME));
}

TEST_F(PreferencesTest, EachDamagedFileIsKeptAsideAndItsReadableEntriesSurvive) {
    // Each file spoils one entry in its own way: bytes that are no value, a list, a number too
    // large for 32 bits (4294967296 is 2 to the 32nd), and a string that the end of the file cuts
    // off.
    const std::vector<std::string> damagedFiles{"{\n\"broken\": \x01\xff,\n\"kept\": 5\n}\n",
                                                R"({"broken": [1], "kept": 5})", R"({"broken": 4294967296, "kept": 5})",
                                                "{\n\"kept\": 5,\n\"broken\": \"cut o"};
    int number = 0;
    for (const std::string& file : damagedFiles) {
        SaveFolder::Write(Preferences::FILE_NAME, file);
        RestartEngine();
        // The second start reads what the first one left. It would lose "kept" if the entries had
        // been rescued in memory only, and would raise the count of "damaged" if the bad file were
        // still in place.
        RestartEngine();
        EXPECT_EQ(Preferences::GetInt("kept"), 5) << file;
        EXPECT_FALSE(Preferences::Has("broken")) << file;
        EXPECT_EQ(SaveFolder::Read("preferences.json.damaged-" + std::to_string(++number)), file);
    }
    EXPECT_EQ(CountLogged("damaged"), number);
}

// A pipe or a device would hold up the start for ever; a broken link must not pass for no save and be written over.
TEST_F(PreferencesTest, WhatIsNoPlainFileIsKeptAsideAndTheGameStartsWithoutIt) {
    int number = 0;
    for (const auto& [make, fault] : HostileFiles()) {
        // Several kinds of file may log the same fault, so the count is compared with the one
        // before.
        const int faultsBefore = CountLogged(fault);
        make(SaveFolder::PathOf(Preferences::FILE_NAME));
        RestartEngine();
        EXPECT_EQ(CountLogged(fault), faultsBefore + 1) << fault;
        EXPECT_TRUE(SaveFolder::Has("preferences.json.damaged-" + std::to_string(++number))) << fault;
        Preferences::SetInt("kept", number);
        ASSERT_TRUE(Preferences::Flush()) << fault;
        RestartEngine();
        EXPECT_EQ(Preferences::GetInt("kept"), number) << fault;
        // Frees the name for the next kind of file.
        std::filesystem::remove(SaveFolder::PathOf(Preferences::FILE_NAME));
    }
    EXPECT_EQ(CountLogged("The saved preferences were damaged"), number);
}

// A link would be written through, to a file outside the folder, and a pipe would hold the game up for ever.
TEST_F(PreferencesTest, WhatStandsWhereASaveIsDraftedIsClearedAwayAndTheSaveGoesThrough) {
    namespace fs = std::filesystem;
    const std::string draft = SaveFolder::PathOf("preferences.json.new");
    const std::string outside = SavePath() + "-outside.txt";
    std::ofstream(outside) << "the player's own";
    // In turn: a link to a real file, a link to nothing, a pipe, a folder with something in it,
    // and a draft left half written.
    const std::function<void()> obstacles[] = {
        [&] { fs::create_symlink(outside, draft); },        [&] { fs::create_symlink("gone", draft); },
        [&] { ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0); }, [&] { fs::create_directories(draft + "/inside"); },
        [&] { std::ofstream(draft) << "{\"half\": "; },
    };
    int number = 0;
    for (const auto& placeObstacle : obstacles) {
        placeObstacle();
        Preferences::SetInt("kept", ++number);
        ASSERT_TRUE(Preferences::Flush()) << number;
        EXPECT_FALSE(fs::exists(draft)) << number;
        // symlink_status does not follow links, so a link in place of the save would show here.
        EXPECT_EQ(fs::symlink_status(SaveFolder::PathOf(Preferences::FILE_NAME)).type(), fs::file_type::regular)
            << number;
        RestartEngine();
        EXPECT_EQ(Preferences::GetInt("kept"), number);
    }
    EXPECT_EQ(ReadFile(outside), "the player's own");
    // A folder may hold something of worth, so it is moved aside and logged; the other four
    // obstacles go without a word, hence the count of 1.
    EXPECT_TRUE(fs::is_directory(SaveFolder::PathOf("preferences.json.new.damaged-1") + "/inside"));
    EXPECT_EQ(CountLogged("stood in the way of a save"), 1);
}

TEST(PreferenceFileTest, AFileCutAnywhereGivesNoWrongValue) {
    const PreferenceEntries entries{{"a", 12345}, {"b", "x\",\"y"}, {"c", 678}};
    const std::string whole = FormatPreferences(entries);
    // No key or value holds a brace, so the first one closes the file and every shorter text is
    // damaged. A cut inside 12345 must not pass for 123, and the quotes and comma inside "b" must
    // not pass for its end.
    for (size_t length = 0; length < whole.find('}'); ++length) {
        const ParsedPreferences parsed = ParsePreferences(whole.substr(0, length));
        EXPECT_TRUE(parsed.damaged) << length;
        for (const auto& [key, value] : parsed.entries) EXPECT_EQ(value, entries.at(key)) << length;
    }
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
    Preferences::SetInt("bottles", 1);
    Preferences::Flush();
    const auto oldFile = SaveFolder::Read(Preferences::FILE_NAME);

    Preferences::SetInt("bottles", 2);
    {
        // Writes fail for as long as this object lives, so the block ends before the restart,
        // whose own save then succeeds and brings back 2.
        const FullDisk full;
        EXPECT_FALSE(Preferences::Flush());
    }
    EXPECT_TRUE(TakeError("not saved"));
    EXPECT_EQ(SaveFolder::Read(Preferences::FILE_NAME), oldFile);

    RestartEngine();
    EXPECT_EQ(Preferences::GetInt("bottles"), 2);
}

TEST_F(PreferencesTest, AProcessKilledWhileItSavesLeavesTheOldStateOrTheNew) {
    const auto save = [](int generation) {
        Preferences::SetInt("first", generation);
        // Puts 20000 characters between the two numbers, so that a file torn in the middle would
        // not hold both from one generation.
        Preferences::SetString("middle", std::string(20000, 'x'));
        Preferences::SetInt("second", generation);
        Preferences::Flush();
    };
    save(0);
    for (int attempt = 0; attempt < 200; ++attempt) {
        const pid_t saver = fork();
        // Must come before the kill: a failed fork gives -1, and a signal to -1 goes to every
        // process that may be signalled.
        ASSERT_GE(saver, 0);
        // Only the child enters this loop, and it saves until it is killed; in the parent the
        // condition is false at once.
        for (int generation = 1; saver == 0; ++generation) save(generation);
        // Moves the kill from 500 to 3883 microseconds over the attempts, so that it strikes at
        // different points of a save.
        usleep(500 + 17 * attempt);
        kill(saver, SIGKILL);
        // Waits until the child is gone, so that nothing writes while the file is read.
        waitpid(saver, nullptr, 0);

        Preferences::Load();
        // The fallbacks differ, so a file with neither number fails as well.
        ASSERT_EQ(Preferences::GetInt("first", -1), Preferences::GetInt("second", -2));
    }
    EXPECT_EQ(CountLogged("damaged"), 0);
}

TEST_F(PreferencesTest, NoFileNameLeadsOutOfTheSaveFolder) {
    EXPECT_THROW(SaveFolder::Write("../outside", "x"), SaveError);
}

}  // namespace
}  // namespace skarvel
