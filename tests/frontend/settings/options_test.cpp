/*
 * Checks that the player's options are stored, applied at the start and brought back after a
 * restart. Values go in through the save or through the manager's own methods, and are read back
 * from the manager, the screen and the save. What a test saves before its first call of Options()
 * is what the manager finds as it starts.
 */
#include "core/assets/misc_assets.h"
#include "core/bus/messenger.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "engine/render/screen.h"
#include "frontend/settings/options_manager.h"
#include "frontend/settings/standalone_screen.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

class Settings : public GameTest {
protected:
    // Loads the managers before asking for the instance, so the first call after a restart finds
    // one as well.
    OptionsManager& Options() {
        LoadManagers();
        return *OptionsManager::Instance();
    }
};

TEST_F(Settings, SavedChoicesAreAppliedAtTheStartAndOutlastErasingTheData) {
    const std::pair<std::string_view, int> saved[] = {
        {"Language", 7}, {"Rumble", 1}, {"Fullscreen", 1}, {"Resolution", 2}};
    for (const auto& [key, value] : saved) SaveManager::SetInt(key, value);
    EXPECT_EQ(Options().m_Rumble, OptionsManager::RUMBLE_OFF);
    EXPECT_EQ(Screen::Size(), (PixelSize{1280, 720}));

    Messenger<>::Broadcast("ResetData");
    for (const auto& [key, value] : saved) EXPECT_EQ(SaveManager::GetInt(key), value) << key;
}

TEST_F(Settings, TheScreenComesBackAsItWasLeft) {
    // The cases build on one another. Here 0 turns fullscreen on and 1 turns it off; resolution 2
    // is a window, and resolution 0 goes back to fullscreen.
    const std::pair<std::function<void()>, bool> cases[] = {
        {[&] { Options().Fullscreen(0); }, true},
        {[&] { Options().Resolution(2); }, false},
        {[&] { Options().Resolution(0); }, true},
        {[&] { Options().Fullscreen(1); }, false},
    };
    for (const auto& [choose, isFullscreen] : cases) {
        choose();
        EXPECT_EQ(Screen::IsFullscreen(), isFullscreen);
        RestartEngine();
        Options();
        EXPECT_EQ(Screen::IsFullscreen(), isFullscreen);
    }
}

TEST_F(Settings, ValuesOutOfRangeFallBackOrAreClamped) {
    // For a choice from a list, 99 falls back to 0, whereas a volume is clamped to its range: 99
    // becomes 10 and -3 becomes 0.
    for (const std::string_view key : {"Language", "Rumble", "Fullscreen", "Resolution", "MusicVolume"})
        SaveManager::SetInt(key, 99);
    SaveManager::SetInt(prefs::SFX_VOLUME, -3);
    EXPECT_EQ(Options().m_Language, 0);
    EXPECT_EQ(Options().m_Rumble, 0);
    EXPECT_EQ(Options().m_MusicVolume, 10);
    EXPECT_EQ(Options().m_SoundVolume, 0);
    EXPECT_FALSE(Screen::IsFullscreen());
}

TEST_F(Settings, AToggleGoesBetweenSilenceAndFullVolume) {
    // Starting from 4, the first toggle gives 0 and the second gives 10, not the 4 from before.
    Options().MusicVol(4);
    for (const int step : {0, 10}) {
        Messenger<>::Broadcast("MusicToggle");
        EXPECT_EQ(SaveManager::GetInt(prefs::MUSIC_VOLUME), step);
    }
}

// A window as large as the room still fits, as 1600 x 900 does. The first option is offered even
// at 1000 x 560, where none of the fixed sizes fits.
TEST_F(Settings, OnlyTheWindowsThatTheDisplayHasRoomForAreOffered) {
    // Largest, 1136 x 640, 1280 x 720, 1515 x 853, 1600 x 900, 1920 x 1080.
    const std::pair<PixelSize, std::vector<bool>> cases[] = {
        {{1280, 695}, {true, true, false, false, false, false}},  // 1280 x 720 with a frame round the window.
        {{1600, 900}, {true, true, true, true, true, false}},
        {{1000, 560}, {true, false, false, false, false, false}},
        {UNLIMITED_ROOM, {true, true, true, true, true, true}},
    };
    for (const auto& [room, offered] : cases) {
        std::vector<bool> found;
        for (int index = 0; index < std::ssize(MiscAssets::Get().m_ResolutionOptions); ++index)
            found.push_back(StandaloneScreen::Offers(index, MiscAssets::Get(), room));
        EXPECT_EQ(found, offered) << room.width << " x " << room.height;
    }
}

}  // namespace
}  // namespace skarvel
