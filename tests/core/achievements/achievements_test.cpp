#include "core/achievements/achievements.h"

#include "engine/platform/preferences.h"
#include "levels/import/xml_group.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

class AchievementsTest : public GameTest {
protected:
    static Achievements::LevelsVisited& LoadVisits(const std::string& saved) {
        XMLGroup groups;
        groups.m_Groups = {{"0", "jungle", {{"first"}, {"hidden_TP"}}}, {"1", "jungle", {{"second"}, {"third"}}}};
        Preferences::SetString("levelsVisited", saved);
        Achievements::LevelsVisited::Init(groups);
        return Achievements::levelsVisited();
    }
};

TEST_F(AchievementsTest, VisitingEveryNumberedLevelUnlocksOnce) {
    Achievements::LevelsVisited& visits = LoadVisits(R"({"visited":[2]})");
    for (const char* level : {"third", "second", "second", "hidden_TP", "unknown"}) visits.Visit(level);
    EXPECT_EQ(CountLogged("UNLOCK CHEEVO"), 0);

    for (const char* level : {"first", "first"}) visits.Visit(level);
    EXPECT_EQ(CountLogged("UNLOCK CHEEVO: VISIT_SECRETS"), 1);
    visits.SaveToPrefs();
    EXPECT_EQ(Preferences::GetString("levelsVisited"), R"({"visited":[0,1,2]})");
}

TEST_F(AchievementsTest, ADamagedRecordStartsEmpty) {
    for (const char* saved : {R"({"visited":[1,)", "[1]", R"({"visited":["one"]})"}) {
        EXPECT_TRUE(LoadVisits(saved).visited.empty()) << saved;
    }
    EXPECT_EQ(CountLogged("damaged"), 3);
}

// Converted, the first would be undefined and the second would wrap to a negative number.
TEST_F(AchievementsTest, ANumberThatIsNoLevelIsLeftOutAndTheRestIsKept) {
    EXPECT_EQ(LoadVisits(R"({"visited":[1e300, 2147483648, 2, -1, 3, 1.5, 0]})").visited, (std::vector<int>{2, 0}));
    for (const char* number : {"1e+300", "2147483648", "-1", "3", "1.5"})
        EXPECT_EQ(CountLogged(fmt::format("{} is no level", number)), 1) << number;
}

// Whether every level has been visited is told by the record's length, so a level read twice would pass for another.
TEST_F(AchievementsTest, ALevelRecordedTwiceCountsOnce) {
    Achievements::LevelsVisited& visits = LoadVisits(R"({"visited":[0, 0]})");
    EXPECT_EQ(visits.visited, (std::vector<int>{0}));
    EXPECT_EQ(CountLogged("0 is there twice"), 1);
    visits.Visit("second");
    EXPECT_EQ(CountLogged("UNLOCK CHEEVO"), 0);
}

// A record of any size is read, but a long damaged one names only its first faults.
TEST_F(AchievementsTest, AHugeDamagedRecordIsReadWithAFewWarnings) {
    std::string saved = R"({"visited":[1)";
    for (int i = 0; i < 100000; ++i) saved += i % 2 ? ",1" : ",-1";
    EXPECT_EQ(LoadVisits(saved + "]}").visited, (std::vector<int>{1}));
    EXPECT_EQ(CountLogged("damaged"), 6);
    EXPECT_EQ(CountLogged("99995 more entries"), 1);
}

TEST_F(AchievementsTest, AnUnknownIdIsAnErrorAndUnlocksNothing) {
    Achievements::Unlock("FINISH_BREAKFAST");
    EXPECT_TRUE(TakeError("FINISH_BREAKFAST"));
    EXPECT_EQ(CountLogged("UNLOCK CHEEVO"), 0);
}

}  // namespace
}  // namespace skarvel
