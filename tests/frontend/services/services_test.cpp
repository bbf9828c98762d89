/*
 * Drives achievements, adverts, picture sharing and the sign-in button inside a running test
 * engine, and judges them by what they leave behind: log lines, saved files, stored preferences
 * and rendered pixels. The achievements live in the save folder, so tests of that file write it,
 * restart the engine to have it read afresh, and then look at what was kept. The picture tests
 * open an offscreen window before they build a share screen, run frames so that the picture gets
 * taken, and drop the engine while that window still exists.
 */
#include <filesystem>

#include "core/achievements/achievements.h"
#include "core/bus/messenger.h"
#include "engine/platform/phone/local_social_platform.h"
#include "engine/platform/preferences.h"
#include "engine/platform/save_folder.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "frontend/localisation/localization_manager.h"
#include "frontend/services/game_services.h"
#include "frontend/services/qzsdk_proxy.h"
#include "frontend/services/service_buttons.h"
#include "frontend/services/share_screen.h"
#include "player/camera/follow_cam.h"
#include "support/flat_room.h"
#include "support/game_test.h"
#include "support/hostile_files.h"

namespace skarvel {
namespace {

class Services : public GameTest {
protected:
    // Loads the records again before asking, and turns the game's own name into the platform's id,
    // since the platform knows an achievement by that id.
    static bool IsRecorded(const char* achievement) {
        SocialManager::LoadAchievements();
        return SocialManager::IsAchievementComplete(Achievements::googleIds().at(achievement));
    }

    // The share screen's camera is marked as not the main one, which leaves that part to the
    // camera of the view.
    ShareScreen& MakeShareScreen() {
        Make("View: {components: {Camera: }}");
        return *Make("Share: {components: {Camera: {main: false}, ShareScreen: {final: [64, 36]}}}").Get<ShareScreen>();
    }
};

TEST_F(Services, AchievementsCountFromTheSignInOnAndOutlastARestart) {
    Achievements::Unlock("LAMP_360");
    GameServices::ForceSignIn({});
    Achievements::Unlock("FINISH_GAME");

    // After the restart nothing is left in memory, so what is found below came from the disk.
    RestartEngine();
    EXPECT_TRUE(GameServices::IsPlayerSignedIn());
    EXPECT_TRUE(IsRecorded("FINISH_GAME"));
    EXPECT_FALSE(IsRecorded("LAMP_360"));
}

TEST_F(Services, TheListSignsInFirstAndShowsWhatADamagedFileStillHolds) {
    // Neither showing gives 99, so a screen that did not open cannot pass for an empty list.
    std::size_t shown = 99;
    // The handler is hung on whichever phone is current at the call, so the showing after the
    // restart gets it too.
    const auto show = [&] {
        Phone::Current().social->achievementsScreen = [&](const auto& records) { shown = records.size(); };
        GameServices::ShowAchievements();
    };
    show();
    EXPECT_EQ(shown, 0);

    // Two of the four lines are sound: a at 100 and b at 40. The line with a control character and
    // the number with a letter behind it drop out. The hex escape ends at the g, which is no hex
    // digit.
    SaveFolder::Write(LocalSocialPlatform::FILE_NAME, "a 100\n\x01garbage\nb 40\nc 1x");
    RestartEngine();
    show();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(CountLogged("Some achievements cannot be read"), 1);
}

// Each keeps the sound lines, is kept aside once and is then written whole. Of an achievement named twice, the
// greater progress is the one to keep, as progress only ever grows.
TEST_F(Services, EveryLineThatCannotBeTrustedIsLeftOutAndTheFileKeptAside) {
    const std::string whole = "SkarvelLocalOnly01 100\n";
    // In order: no line end, a value below 0, one above 100, a name of a mebibyte, a zero byte
    // within a name, an empty line, and one name twice in both orders, where 100 must win over 5.
    // The zero byte needs the explicit length, as a plain literal would be cut off there.
    const std::string damagedFiles[] = {
        whole + "SkarvelLocalOnly02 1",
        whole + "SkarvelLocalOnly02 -5\n",
        whole + "SkarvelLocalOnly02 250\n",
        whole + std::string(1 << 20, 'x') + " 50\n",
        whole + std::string("Skarvel\0LocalOnly02 50\n", 24),
        whole + "\n",
        "SkarvelLocalOnly01 5\n" + whole,
        whole + "SkarvelLocalOnly01 5\n",
    };
    int number = 0;
    for (const std::string& file : damagedFiles) {
        SaveFolder::Write(LocalSocialPlatform::FILE_NAME, file);
        // The first start sets the damaged file aside and writes a whole one. The second must find
        // nothing more to complain about.
        for (int start = 0; start < 2; ++start) {
            RestartEngine();
            EXPECT_TRUE(GameServices::IsPlayerSignedIn()) << number;
        }
        // Compared inside EXPECT_TRUE, a mismatch does not print both texts, of which one can be
        // over a megabyte long.
        EXPECT_TRUE(SaveFolder::Read(LocalSocialPlatform::FILE_NAME) == whole) << number;
        EXPECT_TRUE(SaveFolder::Read("achievements.txt.damaged-" + std::to_string(++number)) == file) << number;
    }
    // One complaint for each of the eight files, although the engine started sixteen times.
    EXPECT_EQ(CountLogged("Some achievements cannot be read"), number);
}

TEST_F(Services, AnAchievementsFileThatIsNoPlainFileIsKeptAsideAndThePlayerStaysSignedIn) {
    int number = 0;
    for (const auto& [make, fault] : HostileFiles()) {
        // The log runs on from round to round, so one line more than before is asked for and not a
        // fixed total.
        const int faultsBefore = CountLogged(fault);
        make(SaveFolder::PathOf(LocalSocialPlatform::FILE_NAME));
        RestartEngine();
        EXPECT_TRUE(GameServices::IsPlayerSignedIn()) << fault;
        EXPECT_EQ(CountLogged(fault), faultsBefore + 1) << fault;
        EXPECT_TRUE(SaveFolder::Has("achievements.txt.damaged-" + std::to_string(++number))) << fault;
        EXPECT_TRUE(SocialManager::ReportAchievementProgress("a", 100)) << fault;
        // The report has just written a file here. It is removed so that the next round can put
        // its own obstacle at the same path.
        std::filesystem::remove(SaveFolder::PathOf(LocalSocialPlatform::FILE_NAME));
    }
}

TEST_F(Services, AReportThatCannotBeSavedIsNotASuccess) {
    // Signing in comes before the change of folder, so that the refusal below is about the saving
    // and not about a missing sign-in.
    SocialManager::SignIn({}, false);
    SaveFolder::Use("");
    EXPECT_FALSE(SocialManager::ReportAchievementProgress("a", 100));
    EXPECT_TRUE(TakeError("The achievements were not saved"));
}

TEST_F(Services, EveryThirdRequestOfOneOriginAsksForAnAdvert) {
    using enum QZSDKProxy::RequestOrigin;
    // Five requests, yet no origin has reached three: DEATH and SETTINGS stand at 2 and TO_TITLE
    // at 1. One count shared by the origins would have asked for an advert already.
    for (const auto origin : {DEATH, SETTINGS, DEATH, SETTINGS, TO_TITLE}) QZSDKProxy::AdRequest(origin);
    EXPECT_EQ(CountLogged("Request Ad Now"), 0);
    // The third DEATH asks for the advert and the fourth starts a new count, so the line with
    // DEATH 1 is logged by the first and the fourth.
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
    // The engine belongs to the fixture and would outlive the window, a local of this body.
    // Dropping it here makes it go first.
    m_Engine.reset();
}

TEST_F(Services, APictureThatCouldNotBeWrittenIsNotShared) {
    const Window window({.size = {64, 36}, .offscreen = true});
    // Nothing here creates this folder, so the picture has nowhere to be written.
    SaveFolder::Use(SavePath() + "/missing");
    MakeShareScreen().ShareScreenshot();
    RunFrames();
    EXPECT_TRUE(TakeError("nothing is shared"));
    EXPECT_EQ(CountLogged("ACTION_SEND"), 0);
    m_Engine.reset();
}

TEST_F(Services, ThePreviewKeepsItsFramingAndTheSharedPictureHasItsOwnAndNoAlpha) {
    const Window window({.size = {64, 36}, .offscreen = true});
    // Blue with an alpha of 0: the shared picture must come out with the same blue at full alpha.
    Make("View: {components: {Camera: {background: '#0000ff00'}}}");
    Object& menu = Make(R"(Share:
      components:
        Camera: {main: false, enabled: false, halfHeight: 20}
        ShareScreen: {preview: [8, 8], final: [64, 36], compositionOverlay: frame}
      children:
        frame: {active: false})");
    ShareScreen& share = *ShareScreen::Instance();
    const Camera& camera = *menu.Get<Camera>();
    share.EnableOverlay(true);
    EXPECT_TRUE(menu.FindChild("frame")->IsActive());
    share.RenderLast();
    RunFrames();
    ASSERT_EQ(camera.target.Read().pixels.size(), 8u * 8);
    EXPECT_EQ(camera.target.Read().At(4, 4).b, Pixel::FULL);

    share.ShareScreenshot();
    RunFrames();
    // The picture was 64 by 36, but the camera must be back at the preview's framing: half height
    // 20 and 8 / 8 = 1 as its aspect.
    EXPECT_EQ(camera.halfHeight, 20);
    EXPECT_EQ(camera.Aspect(), 1);
    std::vector<Picture> saved;
    for (const auto& file : std::filesystem::directory_iterator(SavePath()))
        if (file.path().extension() == ".png") saved.push_back(Picture::LoadPng(file.path()));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].pixels.size(), 64u * 36);
    EXPECT_EQ(saved[0].At(0, 0), (Pixel{0, 0, Pixel::FULL, Pixel::FULL}));
    m_Engine.reset();
}

TEST_F(Services, ThePausePanelSharesWhatTheViewShowsAndSaysSo) {
    const Window window({.size = {64, 36}, .offscreen = true});
    StartRoom(FlatRoom{.rows = 4, .startColumn = 12}.Xml());
    Messenger<>::Broadcast("PausePressed");
    RunSeconds(0.5f);
    Messenger<>::Broadcast("SharePicture");
    RunFrames(2);
    const Object& share = *ShareScreen::Instance()->Owner().Parent();
    EXPECT_EQ(share.Get<FollowCam>(), FollowCam::Main()) << "it rides on the camera rig";
    // Compared with the localised value instead of a fixed text, so the test holds in whatever
    // language is set.
    EXPECT_EQ(Scenes::FindByName("PauseMenu")->FindChild("panel/note")->Get<Text>()->text,
              LocalizationManager::GetLocalizedValue("pause_picture_saved"));
    int pictures = 0;
    for (const auto& file : std::filesystem::directory_iterator(SavePath()))
        pictures += file.path().extension() == ".png";
    EXPECT_EQ(pictures, 1);
    m_Engine.reset();
}

TEST_F(Services, TheSignInButtonSignsInAndThenOnlyNotesTheWishToLeave) {
    GooglePlayButton& button = *Make("B: {components: {GooglePlayButton: }}").Get<GooglePlayButton>();
    // The first click stores 0 and signs in. The second stores 1 but leaves the player signed in,
    // and no second sign-in is logged. The default of -1 tells a missing entry from a stored 0.
    for (const int signedOut : {0, 1}) {
        button.OnClick();
        EXPECT_EQ(Preferences::GetInt("userSignedOut", -1), signedOut);
        EXPECT_TRUE(GameServices::IsPlayerSignedIn());
    }
    EXPECT_EQ(CountLogged("SIGN IN RESULT: True"), 1);
}

}  // namespace
}  // namespace skarvel
