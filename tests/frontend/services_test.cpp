/*
 * Covers the main paths of the front end's services: achievements that survive a restart, the
 * count that leads to an advert, and a shared picture that is passed on if it could be written.
 * Outcomes are read from the log, the save folder and the social manager. A restart stands between
 * writing and checking wherever the saved file is what counts.
 */
#include "core/achievements/achievements.h"
#include "engine/platform/phone/local_social_platform.h"
#include "engine/platform/save_folder.h"
#include "frontend/services/game_services.h"
#include "frontend/services/qzsdk_proxy.h"
#include "frontend/services/share_screen.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

class Services : public GameTest {
protected:
    static bool IsRecorded(const char* achievement) {
        SocialManager::LoadAchievements();
        return SocialManager::IsAchievementComplete(Achievements::googleIds().at(achievement));
    }

    ShareScreen& MakeShareScreen() {
        Make("View: {components: {Camera: }}");
        return *Make("Share: {components: {Camera: {main: false}, ShareScreen: {final: [64, 36]}}}").Get<ShareScreen>();
    }
};

TEST_F(Services, AchievementsCountFromTheSignInOnAndOutlastARestart) {
    // Unlocked before there is a sign-in, so it must be missing after the restart, while the
    // unlock that follows the sign-in must be there.
    Achievements::Unlock("LAMP_360");
    GameServices::ForceSignIn({});
    Achievements::Unlock("FINISH_GAME");

    RestartEngine();
    EXPECT_TRUE(GameServices::IsPlayerSignedIn());
    EXPECT_TRUE(IsRecorded("FINISH_GAME"));
    EXPECT_FALSE(IsRecorded("LAMP_360"));
}

TEST_F(Services, TheListSignsInFirstAndShowsWhatADamagedFileStillHolds) {
    // A start value that no showing produces, so that the 0 below proves that the screen was
    // opened.
    std::size_t shown = 99;
    const auto show = [&] {
        Phone::Current().social->achievementsScreen = [&](const auto& records) { shown = records.size(); };
        GameServices::ShowAchievements();
    };
    show();
    EXPECT_EQ(shown, 0);

    SaveFolder::Write(LocalSocialPlatform::FILE_NAME, "a 100\n\x01garbage\nb 40\nc 1x");
    RestartEngine();
    show();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(CountLogged("Some achievements cannot be read"), 1);
}

TEST_F(Services, AReportThatCannotBeSavedIsNotASuccess) {
    SocialManager::SignIn({}, false);
    SaveFolder::Use("");
    EXPECT_FALSE(SocialManager::ReportAchievementProgress("a", 100));
    EXPECT_TRUE(TakeError("The achievements were not saved"));
}

TEST_F(Services, EveryThirdRequestOfOneOriginAsksForAnAdvert) {
    using enum QZSDKProxy::RequestOrigin;
    // DEATH, DEATH and SETTINGS, SETTINGS are two apiece, and TO_TITLE is one, so no origin is at
    // its third request yet.
    for (const auto origin : {DEATH, SETTINGS, DEATH, SETTINGS, TO_TITLE}) QZSDKProxy::AdRequest(origin);
    EXPECT_EQ(CountLogged("Request Ad Now"), 0);
    for (const auto origin : {DEATH, DEATH}) QZSDKProxy::AdRequest(origin);
    EXPECT_EQ(CountLogged("Request Ad Now"), 1);
    EXPECT_EQ(CountLogged("Ad Request:DEATH 1"), 2);
}

TEST_F(Services, APictureThatWasWrittenIsHandedOnWithItsMessage) {
    const Window window({.size = {64, 36}, .offscreen = true});
    MakeShareScreen().ShareScreenshot("look");
    RunFrames();
    EXPECT_EQ(CountLogged("EXTRA_STREAM: file://" + SavePath() + "/Skarvel_"), 1);
    EXPECT_EQ(CountLogged("EXTRA_TEXT: look"), 1);
    // Ends the engine before the window, which is destroyed when this body is left and so ahead of
    // the fixture's members.
    m_Engine.reset();
}

TEST_F(Services, APictureThatCouldNotBeWrittenIsNotShared) {
    const Window window({.size = {64, 36}, .offscreen = true});
    SaveFolder::Use(SavePath() + "/missing");
    MakeShareScreen().ShareScreenshot();
    RunFrames();
    EXPECT_TRUE(TakeError("nothing is shared"));
    EXPECT_EQ(CountLogged("ACTION_SEND"), 0);
    m_Engine.reset();
}

}  // namespace
}  // namespace skarvel
