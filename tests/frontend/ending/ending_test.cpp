/*
 * Plays the ending and the credits in simulated time and checks how they start, how long they hold
 * the player and what they leave behind. Once a message or a scene load starts them they run by
 * themselves, so the tests wait for the active scene's name, count log lines or compare the atlas
 * pages of the pictures. Two tests cover the credits' text alone: its translation and its markup.
 */
#include "core/bus/messenger.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "engine/anim/movie.h"
#include "engine/data/data_files.h"
#include "engine/data/data_node.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "frontend/ending/credits_markup.h"
#include "frontend/localisation/localization_manager.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "player/camera/screen_effect.h"
#include "player/player.h"
#include "support/game_test.h"
#include "support/keys.h"

namespace skarvel {
namespace {

class Finale : public GameTest {
protected:
    Finale() { LoadManagers(); }

    bool Reaches(const char* scene, float seconds) {
        return RunUntil([scene] { return Scenes::Active() == scene; }, seconds);
    }

    static void PressAKey() { TapKey(Key::ENTER); }
};

TEST_F(Finale, EndingCannotBeSkippedAndLeadsThroughTheCreditsToAClearTitle) {
    StartGame();
    Messenger<>::Broadcast("GoToEnding");
    RunFrames(2);
    EXPECT_GT(ScreenEffect::Main()->GetFloatAttribute("_Alpha"), 0.9f) << "it starts in the whiteout";
    PressAKey();
    // Waiting in two steps pins down the length: the credits may not come in the first 20 seconds,
    // as they would if the key had skipped the ending, and must come in the next 2.
    EXPECT_FALSE(Reaches("Credits", 20));
    ASSERT_TRUE(Reaches("Credits", 2));
    ASSERT_TRUE(Reaches("MainMenu", 60));
    EXPECT_EQ(Camera::Main()->Effects().washAtCenter.a, 0);
}

TEST_F(Finale, TheEndingKeepsNoGroupAndAGameAfterItStartsAfresh) {
    StartGame();
    const auto groupNames = [] {
        std::vector<std::string> names;
        for (const Object* group : Flow().m_Importer->m_LevelGroups) names.push_back(group->Name());
        return names;
    };
    ASSERT_EQ(groupNames(), (std::vector<std::string>{MapImporter::FIRST_GROUP, MapImporter::CHECKPOINT_GROUP}));
    Messenger<>::Broadcast("GoToEnding");
    RunFrames(2);
    EXPECT_EQ(groupNames(), std::vector<std::string>{});
    EXPECT_EQ(Flow().m_Pool->ChildCount(), 0);
    EXPECT_FALSE(Flow().Hero());

    ASSERT_TRUE(Reaches("Credits", 30));
    ASSERT_TRUE(Reaches("MainMenu", 60));
    RunSeconds(1);  // The title takes no start while it appears.
    Messenger<>::Broadcast("LoadGame");
    ASSERT_TRUE(RunUntil([] { return Flow().Hero() && Hero().IsGrounded(); }, 10));
    EXPECT_EQ(groupNames(), (std::vector<std::string>{MapImporter::FIRST_GROUP, MapImporter::CHECKPOINT_GROUP}));
    EXPECT_TRUE(Flow().m_CheckpointRoom);
}

TEST_F(Finale, OnlyAGameWithoutUpgradesEarnsTheSecondAchievement) {
    // The log grows over both rounds, so the run with 2 bottles comes first: it has to leave the
    // count at 0 before the run with 1 bottle raises it to 1.
    for (const int bottles : {2, 1}) {
        SaveManager::SetInt(prefs::ELIXIR_BOTTLES, bottles);
        Scenes::Load("Ending");
        RunFrames();
        EXPECT_EQ(CountLogged("CHEEVO: FINISH_GAME_WITHOUT_UPGRADE"), bottles == 1);
    }
    // The count matches parts of a line: two endings log FINISH_GAME, and the longer name, logged
    // once, contains it, which makes 3.
    EXPECT_EQ(CountLogged("CHEEVO: FINISH_GAME"), 3);
    EXPECT_EQ(CountLogged("CHEEVO: ALL_GEMS"), 0);
}

// The ending and the credits show some of the title's pictures, drawn again on the ending's page: reading the title's
// and the jungle's pages for them would add 8 MiB to the ending.
TEST_F(Finale, TheEndingAndTheCreditsReadOnlyTheEndingsPageTheSharedOneAndTheMakersRays) {
    std::vector<AtlasPage*> allowed;
    for (const char* sprite : {"ending/tree", "hero/idle_0", "maker/rays_0"}) AddPageOf(Sprite::Named(sprite), allowed);
    const auto isElsewhere = [&](const Sprite& sprite) {
        // Works on a copy of the allowed pages. AddPageOf leaves the list as it is when it already
        // holds the sprite's page, so a difference means a page from elsewhere.
        std::vector<AtlasPage*> pages = allowed;
        AddPageOf(sprite, pages);
        return pages != allowed;
    };
    std::vector<std::string> elsewhere;
    for (const char* name : {"ending", "credits_night"})
        for (const Movie::Layer& layer : Movie::Named(DataNode::Parse(name, name)).layers)
            for (const Movie::Shot& shot : layer.shots)
                for (const Sprite& sprite : shot.flipbook.frames)
                    if (isElsewhere(sprite)) elsewhere.push_back(sprite.Name());
    EXPECT_EQ(elsewhere, std::vector<std::string>{});

    Scenes::Load("Credits");
    RunFrames();
    std::vector<AtlasPage*> credits = allowed;
    for (const Renderer* renderer : ObjectTree::Stage().GetAllAtOrBelow<Renderer>()) renderer->AddPages(credits);
    EXPECT_EQ(credits, allowed);
}

TEST_F(Finale, CreditsEndOnceEvenBeforeTheyScroll) {
    Scenes::Load("Credits");
    // The key comes before the scene has run a frame. The second key and the message below must
    // not end the credits again.
    PressAKey();
    RunFrames();
    EXPECT_EQ(CountLogged("CREDITS FINISHED"), 1);
    PressAKey();
    Messenger<>::Announce("ExitCredits");
    EXPECT_TRUE(Reaches("MainMenu", 1));
    EXPECT_EQ(CountLogged("CREDITS FINISHED"), 1);
}

TEST_F(Finale, CreditsEndOnRequest) {
    Scenes::Load("Credits");
    RunSeconds(1);
    Messenger<>::Broadcast("ExitCredits");
    EXPECT_TRUE(Reaches("MainMenu", 1));
}

TEST_F(Finale, CreditsReadInEveryLanguageWithTheSameHeaders) {
    const std::string file = DataFiles::Read("credits.txt");
    for (int language = 0; language < LANGUAGE_COUNT; ++language) {
        SaveManager::SetInt(prefs::LANGUAGE, language);
        const std::string text = LocaliseCredits(file);
        EXPECT_EQ(text.find(LocalizationManager::MISSING_TEXT_STRING), text.npos) << language;
        EXPECT_EQ(text.find('{'), text.npos) << language;
        // A line with a colon becomes a header, so a translation that adds or drops one would
        // change the layout of the credits.
        EXPECT_EQ(std::ranges::count(text, ':'), std::ranges::count(file, ':')) << language;
    }
}

TEST(CreditsMarkup, ALineWithAColonIsATrimmedHeaderAndAnyOtherIsLeftAlone) {
    const auto header = [](std::string text) { return "<size=20><color=#FF0A00>" + text + "</color></size>"; };
    const auto body = [](std::string text) { return "<size=10><color=#FFFFFF>" + text + "</color></size>"; };
    // Colons, spaces and the carriage return go from both ends of a header, while a colon inside
    // stays, as in "Name: role". A body line keeps its spaces and its carriage return. An empty
    // line still gets its tags, so the last case gives three marked lines.
    const std::pair<std::string, std::string> cases[] = {
        {"Music:", header("Music")},          {" :Music: \r", header("Music")},
        {"Name: role", header("Name: role")}, {"::", header("")},
        {" Name\r", body(" Name\r")},         {"\nA:\n", body("") + "\n" + header("A") + "\n" + body("")}};
    for (const auto& [file, markup] : cases)
        EXPECT_EQ(CreditsMarkup(file, {20, *Color::Parse("#ff0a00")}, {10, Color::WHITE}), markup);
}

}  // namespace
}  // namespace skarvel
