#pragma once

#include <vector>

#include "core/sound/sound_manager.h"
#include "frontend/localisation/localised_text.h"
#include "frontend/title/fade_in_ui.h"

namespace skarvel {

class SendMessage;

/// The title's two screens: the logo at the top, and the main menu that the camera pans down to at the first press.
class TitleScreen : public Component {
public:
    static void Describe(Schema<TitleScreen>& schema);

    /// Leaves the top screen; anywhere else it does nothing.
    void StartMenu();
    void UpdateSelection(bool play_sound);

    // For the pointer, through each button's `Button`. They wait for control just as the keys do.
    void SelectPointedButton();
    void PressPointedButton();

    bool IsControlActive() const { return m_ControlActive; }
    int Selection() const { return m_CurrentSelectionIndex; }

private:
    void OnCreate() override;
    /// What a button sends when it is pressed, which data may have left off.
    SendMessage* MessageOf(const Object& button) const;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // title_screen.cpp: from screen to screen.
    void StartingTitle();
    void RestartTopScreen();
    void ReturnToMainMenu();
    Routine ActivateControlNextFrame();
    void GoToOptions();
    void SlideDown();
    void PlayTopMusic(float fadeSeconds) const;
    void CrossFadeToMenuMusic() const;
    void LabelStartOption(bool canContinue) const;

    // title_screen_menu.cpp: the list of buttons.
    void RunMainMenu();
    void FollowVerticalAxis();
    void PressSelectedButton();

    Ref<Object> m_Camera;
    // Heights of the camera.
    float m_MainMenuPos = 0;
    float m_PanDownPos = 0;
    std::vector<Ref<Object>> m_Buttons;  ///< Each has a `SendMessage`, and a text below it.
    Ref<Object> m_TopScreenStart;        ///< The top screen's prompt.
    Ref<LocalisedText> m_StartOption;
    Ref<Object> m_Cursor;
    float m_CursorDist = 0;
    Color m_ActiveColor;
    Color m_InactiveColor;
    std::vector<Ref<FadeInUI>> fadeIns;

    int m_CurrentSelectionIndex = 0;
    bool m_AxisUsed = false;  ///< The axis has moved the selection and must come to rest first.
    bool m_ControlActive = false;
    bool m_OnTopScreen = true;
    Ref<SoundManager> m_LocalSoundManager;
    Tween m_MusicRestart;
};

}  // namespace skarvel
