#pragma once

#include "core/managers/singleton.h"
#include "engine/math/color.h"

namespace skarvel {

/// The player's settings. It writes them to the preference store; the menus put that on disk.
class OptionsManager : public Singleton<OptionsManager> {
public:
    static constexpr int VOLUME_MAX = 10;
    // The choices that mean something to code.
    static constexpr int FULL_SCREEN = 0;
    static constexpr int WINDOWED = 1;
    static constexpr int RUMBLE_OFF = 1;

    static void Describe(Schema<OptionsManager>& schema);

    void MusicVol(int step);
    void SoundVol(int step);
    /// Between silence and full volume.
    void MusicToggle();
    void SoundToggle();

    void Fullscreen(int index);
    /// The first resolution is the full screen's; any other is a window's.
    void Resolution(int index);
    void Language(int index);
    void Rumble(int index);

    /// Writes every setting back after the store has been erased.
    void RestoreAll();

    // Of a menu item's text.
    Color m_InactiveColor;
    Color m_ActiveColor;

    int m_MusicVolume = VOLUME_MAX;
    int m_SoundVolume = VOLUME_MAX;
    int m_FullScreen = WINDOWED;
    int m_Resolution = 0;
    int m_Language = 0;
    int m_Rumble = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    /// An option announces its choice whenever its page is made; only a new one is acted on.
    template <int OptionsManager::*Setting, void (OptionsManager::*Change)(int)>
    void Choose(int index) {
        if (index != this->*Setting) (this->*Change)(index);
    }

    void Load();
    void ApplySavedScreen() const;
    void StoreScreen() const;
};

}  // namespace skarvel
