/*
 * Builds a level dial from made-up groups and progress, then reads it back as a string of letters
 * and a two-digit number. Open sets up the data, the managers and the dial; Show selects another
 * group on the dial that is already there. The tests cover which groups are in view, where
 * stepping stops and what a closed dial does with input.
 */
#include "frontend/level_select/level_select.h"

#include "core/bus/messenger.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "levels/flow/level_start.h"
#include "support/game_test.h"
#include "support/keys.h"

namespace skarvel {
namespace {

class Dial : public GameTest {
protected:
    /// A game with a group "G0", "G1", ... for each digit, which is its progress. Its second world begins at "G3".
    void Open(std::string_view progress, int playing) {
        std::string groups = "m_Groups:\n", record;
        for (std::size_t index = 0; index < progress.size(); ++index) {
            const char* world = index < 3 ? "jungle" : "temple";
            groups += fmt::format("- {{m_GroupID: G{}, m_WorldID: {}, m_Xmls: []}}\n", index, world);
            // Progress "21" gives the record "0-G0-2,0-G1-1,". The groups and the record are
            // written before LoadManagers, so that the managers start with them.
            record += fmt::format("0-G{}-{},", index, progress[index]);
        }
        WriteData("levels/groups.yaml", groups);
        SaveManager::SetString(prefs::PROGRESS, record);
        LoadManagers();
        m_Root = &Template::Named("LevelDial").Instantiate();
        m_Dial = m_Root->GetAtOrBelow<LevelSelect>();
        Show(playing);
    }

    void Show(int playing) {
        Flow().m_CurrentGroupID = fmt::format("G{}", playing);
        m_Dial->ShowLevelSelect();
    }

    /// The first letters of the pips' sprites: all gems, done, open, locked. The one at the top is a capital.
    std::string Pips() const {
        std::string letters;
        for (const Object* pip : m_Dial->m_Pips) {
            if (!pip->IsActive()) continue;
            // The size of the literal "dial/" counts its closing zero, so size minus 1 is 5, the
            // index of the first letter after the folder.
            const char letter = pip->Get<Image>()->sprite.Name().at(std::size("dial/") - 1);
            const bool isAtTop = std::abs(pip->Position().x) < 1 && pip->Position().y > 0;
            letters += static_cast<char>(isAtTop ? std::toupper(letter) : letter);
        }
        return letters;
    }

    std::string Number() const {
        const auto digit = [&](const char* path) {
            return m_Root->FindChild(path)->Get<Image>()->sprite.Name().back();
        };
        return {digit("number/tens"), digit("number/ones")};
    }

    Ref<Object> m_Root;
    Ref<LevelSelect> m_Dial;
};

TEST_F(Dial, ShowsSevenGroupsAroundTheSelectedOneWhichIsAlwaysAtTheTop) {
    Open("2121121222121000", 0);
    // The view is seven groups wide, three on each side of the selected one, and is shifted inward
    // near the ends: group 5 shows 2 to 8, but group 12 shows 9 to 15 and group 0 shows 0 to 6.
    const std::pair<int, const char*> cases[] = {{0, "Adaddad"},  {2, "adAddad"},  {3, "adaDdad"}, {5, "addAdaa"},
                                                 {12, "adaDoll"}, {13, "adadOll"}, {15, "adadolL"}};
    for (const auto& [playing, pips] : cases) {
        Show(playing);
        EXPECT_EQ(Pips(), pips) << playing;
        EXPECT_EQ(Number(), fmt::format("{:02}", playing + 1));
    }
}

TEST_F(Dial, WorksWithFewerGroupsThanPipsAndCountsThemByWorld) {
    Open("21000", 4);
    EXPECT_EQ(Pips(), "adolL");
    // Group numbers start again at 1 in each world, so the fourth group is number 1 of world 2.
    EXPECT_EQ(m_Dial->m_Levels[2].m_GroupID, 3);
    EXPECT_EQ(m_Dial->m_Levels[3].m_WorldID, 2);
    EXPECT_EQ(m_Dial->m_Levels[3].m_GroupID, 1);
}

TEST_F(Dial, HastyTapsOnTheArrowsStopAtTheFirstGroupAndAtTheFurthest) {
    Open("1111100000", 2);
    // Group 5, the first after those done, is the furthest: nine taps from group 2 stop there and
    // show 06. The nine taps back start from there.
    for (const auto& [direction, number] : {std::pair{1, "06"}, {-1, "01"}}) {
        for (int tap = 0; tap < 9; ++tap) m_Dial->StepLevel(direction);
        RunSeconds(1);
        EXPECT_EQ(Number(), number);
        EXPECT_EQ(Pips(), direction > 0 ? "dddOlll" : "Dddddol");
    }
}

TEST_F(Dial, ANewGameHasNowhereToJumpTo) {
    Open("0000000", 0);
    // With nothing done, even the first group is locked instead of open.
    EXPECT_EQ(Pips(), "Lllllll");
    m_Dial->GotoLevel();
    EXPECT_FALSE(LevelStart::ShowLoadingMessage());
}

TEST_F(Dial, LeftInMidTurnItTakesNoMoreInput) {
    Open("1111111", 2);
    m_Dial->StepLevel(1);
    Messenger<>::Broadcast("DeactivateLevelSelect");
    RunSeconds(1);
    SetKey(Key::RIGHT, true);
    // The turn already begun ends at 04; a dial that still listened to the held key would move on
    // from there.
    RunSeconds(1);
    EXPECT_EQ(Number(), "04");
}

}  // namespace
}  // namespace skarvel
