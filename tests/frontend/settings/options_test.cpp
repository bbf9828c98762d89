#include "core/bus/messenger.h"
#include "core/save/save_manager.h"
#include "engine/render/screen.h"
#include "frontend/settings/options_manager.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

class Settings : public GameTest {
protected:
    OptionsManager& Options() {
        LoadManagers();
        return *OptionsManager::Instance();
    }
};

TEST_F(Settings, SavedChoicesAreAppliedAtTheStartAndOutlastErasingTheData) {
    const std::pair<const char*, int> saved[] = {{"Language", 7}, {"Rumble", 1}, {"Fullscreen", 1}, {"Resolution", 2}};
    for (const auto& [key, value] : saved) SaveManager::SetInt(key, value);
    EXPECT_EQ(Options().m_Rumble, OptionsManager::RUMBLE_OFF);
    EXPECT_EQ(Screen::Size(), (PixelSize{1280, 720}));

    Messenger<>::Broadcast("ResetData");
    for (const auto& [key, value] : saved) EXPECT_EQ(SaveManager::GetInt(key), value) << key;
}

TEST_F(Settings, TheScreenComesBackAsItWasLeft) {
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
    for (const char* key : {"Language", "Rumble", "Fullscreen", "Resolution", "MusicVolume"})
        SaveManager::SetInt(key, 99);
    SaveManager::SetInt("SFXVolume", -3);
    EXPECT_EQ(Options().m_Language, 0);
    EXPECT_EQ(Options().m_Rumble, 0);
    EXPECT_EQ(Options().m_MusicVolume, 10);
    EXPECT_EQ(Options().m_SoundVolume, 0);
    EXPECT_FALSE(Screen::IsFullscreen());
}

TEST_F(Settings, AToggleGoesBetweenSilenceAndFullVolume) {
    Options().MusicVol(4);
    for (const int step : {0, 10}) {
        Messenger<>::Broadcast("MusicToggle");
        EXPECT_EQ(SaveManager::GetInt("MusicVolume"), step);
    }
}

}  // namespace
}  // namespace skarvel
