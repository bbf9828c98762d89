#pragma once

#include <string>
#include <vector>

#include "core/bus/data_events.h"
#include "engine/scene/component.h"

namespace skarvel {

class IMenuOption;

/// One page of items, entered and left by bus events. It reads no input itself.
class Menu : public Component {
public:
    static void Describe(Schema<Menu>& schema);

    void Enter();
    void Exit();
    void ExitFromLevelSelect() { Exit(); }
    /// Back to how it was before it was left.
    void ReenableMenus() { m_ControlActive = m_DeltaControl; }

    void UpdateSelection(bool playSound);
    void UpdateValue(bool positive);
    void DoAction();
    void MenuNavTickSound();
    void MenuNavBackSound();

    std::vector<Ref<Object>> m_Items;
    int m_CurrentSelectionIndex = 0;
    bool m_ControlActive = false;  ///< The page takes input.

private:
    void OnCreate() override;
    void OnEnable() override;
    void BringIntoView();
    /// Waits a frame, so that the press that opened the page does not act on it too.
    Routine TakeControl();
    IMenuOption* SelectedOption() const;

    HeardEvent m_EnterTag;
    std::vector<HeardEvent> m_ExitTags;
    bool m_SaveOnExit = false;
    bool m_MoveCam = true;  ///< Otherwise `m_MoveableParent` moves the page to the camera.
    bool m_Tween = false;
    Vec2 m_CameraLocation;
    Ref<Object> m_MoveableParent;
    int m_DefaultIndex = 0;
    Ref<Object> m_Cursor;
    float m_CursorDistance = 0;
    bool m_DeltaControl = false;
    Tween m_CameraMove;
};

}  // namespace skarvel
