/*
 * Follows a text from table file to screen: rows are parsed into one map for each language, the
 * manager looks keys up in the chosen language, and localised texts show the result. Some tests
 * write small tables of their own, while one reads the game's files, so that a missing translation
 * or character fails here. The language is a saved preference, and texts that are up learn of a
 * change through OnLanguageChanged.
 */
#include <gmock/gmock.h>

#include "core/bus/messenger.h"
#include "core/edition.h"
#include "engine/data/data_error.h"
#include "engine/data/data_files.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "frontend/localisation/localisation_tables.h"
#include "frontend/localisation/localised_text.h"
#include "frontend/localisation/localization_manager.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

using LocalisationTest = GameTest;
using Table = NameMap<std::string>;

TEST(LocalisationTablesTest, ReadsQuotedRunsAndKeepsTheFirstRowOfAKey) {
    LocalisationTables tables;
    // Quotes protect commas, # and line breaks, a row without a comma is dropped, and a key met
    // again is ignored, also in a later file. Spaces around a bare text stay. The row "half,"
    // gives an empty text for A and none for B.
    AddTableFile(tables, "a.csv",
                 "key,A,B\r\nx,\"1, #2\",\"up\ndown\"\r\n\nlonely\nx,late,late\nempty,\"\", b \nhalf,\n");
    AddTableFile(tables, "b.csv", "key,A,B\nx,later,later\ny,c,d");
    EXPECT_EQ(tables[0], (Table{{"key", "A"}, {"x", "1, #2"}, {"empty", ""}, {"half", ""}, {"y", "c"}}));
    EXPECT_EQ(tables[1], (Table{{"key", "B"}, {"x", "up\ndown"}, {"empty", " b "}, {"y", "d"}}));
}

TEST(LocalisationTablesTest, AMalformedRowNamesItsLine) {
    for (const std::string row : {"x,#", "x,\"open", "x,a,b,c,d", "x,\"a\"\"b\""}) {
        LocalisationTables tables;
        EXPECT_THAT([&] { AddTableFile(tables, "a.csv", "key,A\nw,\"two\nlines\"\n" + row); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr("a.csv:4")))
            << row;
    }
}

TEST(SystemLanguageTest, ChineseGoesByCountryAndTheUnknownIsEnglish) {
    EXPECT_EQ(LanguageOf({"pt", "BR"}), PORTUGUESE);
    EXPECT_EQ(LanguageOf({"zh", "CN"}), SIMPLIFIED_CHINESE);
    EXPECT_EQ(LanguageOf({"zh", ""}), TRADITIONAL_CHINESE);
    EXPECT_EQ(LanguageOf({"fi", "FI"}), ENGLISH);
}

TEST_F(LocalisationTest, TheGamesTablesHaveEveryTextInEveryLanguageAndTheFontHasEveryCharacter) {
    for (const std::string& file : DataFiles::List("localisation", ".csv")) {
        LocalisationTables tables;
        AddTableFile(tables, file, DataFiles::Read(file));
        // The tables have a slot after the last language. A stray comma splits a text in two and
        // pushes the row's last text into that slot.
        EXPECT_TRUE(tables.at(LANGUAGE_COUNT).empty()) << file << " has a comma outside quotes";
        for (const auto& [key, english] : tables[ENGLISH]) {
            for (int language = 0; language < LANGUAGE_COUNT; ++language) {
                const std::u32string text = DecodeUtf8(tables[language][key]);
                const auto isDrawable = [](char32_t code) { return code == U'\n' || Font().Has(code); };
                EXPECT_TRUE(!text.empty() && std::ranges::all_of(text, isDrawable)) << key << " " << language;
            }
        }
    }
}

TEST_F(LocalisationTest, LoadsOnceAndFallsBackWhereALanguageIsMissing) {
    WriteData("few.csv", "key,A\nreward0,a\nreward1,b\nreward3,c\n");
    LocalizationManager::Init({{"few.csv"}, {Font::Named("japanese")}, {}});
    // The second Init must change nothing, so the one small table stays in use. The count of
    // reward keys stops at the first gap: reward0 and reward1 make 2, and reward3 is left out.
    LocalizationManager::Init();
    EXPECT_EQ(LocalizationManager::GetMultiKeyTotal("reward"), 2);
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("loading"), "Localized text not found");

    Preferences::SetInt("Language", KOREAN);
    // The table has texts for the first language alone, and so has the list of fonts. A text that
    // is lacking gives the fixed message, whereas a font that is lacking is replaced by the one
    // there is.
    EXPECT_EQ(LocalizationManager::GetLocalizedValue("reward0"), "Localized text not found");
    EXPECT_EQ(LocalizationManager::GetLocalizedFont(), Font::Named("japanese"));
}

TEST_F(LocalisationTest, DataThatNamesAKeySomeLanguageLacksOrARowWithoutItsTextsFailsAsItLoads) {
    // This table has two languages, so half_done is missing from the others. Of the two keys in
    // the credits file, the error has to name the unknown one.
    WriteData("localisation/few.csv", "key,English,French\nhalf_done,Hello,Bonjour\n");
    WriteData("few_credits.txt", "Sound:\n{credits_sound}\n{credits_snd}\n");
    const struct {
        std::string yaml;
        std::string fault;
    } cases[] = {
        {"A: {components: {Text: , LocalisedText: {m_LocalisationKey: title_optons}}}",
         "'title_optons' is missing from data/localisation in English, French, Italian"},
        {"B: {components: {Text: , LocalisedText: {m_LocalisationKey: half_done}}}",
         "'half_done' is missing from data/localisation in Italian, German"},
        {"C: {components: {Text: , LocalisedText: , Reset: {m_ResetEvent: [LocalisedText.SetToKey optons]}}}",
         "optons"},
        {"D: {base: OptionSwitch, components: {TextMenuOption: {m_Choices: [{m_DisplayTag: option_onn}]}}}",
         "'option_onn' is missing"},
        {"E: {components: {AchievementList: {m_Ids: [FINISH_TUTORIAL, LAMP_306]}}}", "'feat_lamp_306' is missing"},
        {"G: {components: {AchievementList: {m_RowPrefab: Hint}}}", "the template 'Hint' lacks 'name'"},
        {"F: {components: {CreditsText: {m_CreditsFile: few_credits.txt}}}", "'credits_snd' is missing"},
    };
    for (const auto& [yaml, fault] : cases) {
        // Stays empty if nothing is thrown, and then both matches below fail.
        std::string error;
        try {
            Make(yaml);
        } catch (const DataError& thrown) {
            error = thrown.what();
        }
        EXPECT_THAT(error, testing::HasSubstr(fault)) << yaml;
        EXPECT_THAT(error, testing::StartsWith("text:1: ")) << "names the file and line";
    }
}

TEST_F(LocalisationTest, TheDesktopFollowsTheSavedChoiceAndThePhoneDoesNot) {
    const Ref<Text> text =
        Make("T: {components: {Text: {size: 20}, LocalisedText: {m_LocalisationKey: game_over}}}").Get<Text>();
    const auto choose = [&](int language) {
        Preferences::SetInt("Language", language);
        Messenger<>::Broadcast("OnLanguageChanged");
        return text->text;
    };
    EXPECT_EQ(choose(GERMAN), "SPIEL VORBEI");
    EXPECT_EQ(choose(99), "GAME OVER");
    EXPECT_EQ(text->size, 20);

    Edition::Select(MOBILE_EDITION);
    // The phone's edition has a fixed language, so the saved German is ignored, and the size drops
    // from 20 to 14.
    EXPECT_EQ(choose(GERMAN), "游戏结束");
    EXPECT_EQ(text->size, 14);
}

TEST_F(LocalisationTest, AHiddenTextCatchesUpWithTheLanguageWhenItShows) {
    Object& label = Make("T: {components: {Text: , LocalisedText: {m_LocalisationKey: game_over}}}");
    RunFrames();
    label.SetActive(false);
    // No OnLanguageChanged is sent, so the text has to look the language up as it is switched on.
    Preferences::SetInt("Language", GERMAN);
    label.SetActive(true);
    EXPECT_EQ(label.Get<Text>()->text, "SPIEL VORBEI");
}

}  // namespace
}  // namespace skarvel
