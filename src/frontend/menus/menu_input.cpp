/*
 * Turns pointer and key input into calls on the `Menu` of the same object. `OnFrame` lets the
 * pointer go first and the keys second, each only while the page has control. Both change the
 * selection through `Select`, which leaves the sound and the highlight to the menu.
 */
#include "frontend/menus/menu_input.h"

#include <algorithm>

#include "core/bus/messenger.h"
#include "core/utils/utils.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "frontend/menus/menu.h"

namespace skarvel {
namespace {

// Where items overlap, the one earlier in the list wins.
std::optional<int> ItemAt(const Menu& menu, Vec2 viewportPoint) {
    const auto covers = [viewportPoint](const Button* button) { return button->IsPointedAt(viewportPoint); };
    for (int index = 0; index < std::ssize(menu.m_Items); ++index)
        if (std::ranges::any_of(menu.m_Items[index]->GetAllAtOrBelow<Button>(), covers)) return index;
    return std::nullopt;
}

// The index is stored before `UpdateSelection`, which reads it. Choosing the current item again
// does nothing, so a pointer moving within one item does not repeat the tick.
void Select(Menu& menu, int index) {
    if (std::exchange(menu.m_CurrentSelectionIndex, index) != index) menu.UpdateSelection(true);
}

}  // namespace

void MenuInput::Describe(Schema<MenuInput>& schema) {
    schema.Needs<Menu>().Field("m_BackEvent", &MenuInput::m_BackEvent).Method("GoBack", &MenuInput::GoBack);
}

void MenuInput::GoBack() {
    Menu& menu = Part<Menu>();
    // A page without control must neither sound nor send its event.
    if (!menu.m_ControlActive) return;
    menu.MenuNavBackSound();
    Messenger<>::Announce(m_BackEvent);
}

void MenuInput::OnFrame() {
    Menu& menu = Part<Menu>();
    if (menu.m_ControlActive) FollowPointer(menu);
    // A click may have left the page.
    if (menu.m_ControlActive)
        FollowKeys(menu);
    else
        m_PressedItems.clear();
}

void MenuInput::FollowPointer(Menu& menu) {
    // Only a moving mouse selects, so one resting on an item does not undo a selection made by
    // keys.
    if (Input::MouseMoved())
        if (const std::optional<int> hovered = ItemAt(menu, Input::MousePosition())) Select(menu, *hovered);
    FollowFingers(menu);
}

// Any finger presses an item, since another may be resting on the screen; the mouse counts as one of them.
void MenuInput::FollowFingers(Menu& menu) {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase != TouchPhase::BEGAN && !touch.IsLifted()) continue;
        const std::optional<int> pointed = ItemAt(menu, touch.position);
        // Comes before any action, because `DoAction` works on the selected item.
        if (pointed) Select(menu, *pointed);
        if (touch.phase == TouchPhase::BEGAN) {
            if (pointed) m_PressedItems[touch.finger] = *pointed;
            continue;
        }
        const auto pressed = m_PressedItems.find(touch.finger);
        if (pressed == m_PressedItems.end()) continue;
        const int item = pressed->second;
        m_PressedItems.erase(pressed);
        if (touch.phase == TouchPhase::ENDED && pointed == item) menu.DoAction();
        if (!menu.m_ControlActive) return;  // The action may have left the page.
    }
}

void MenuInput::FollowKeys(Menu& menu) {
    const int itemCount = static_cast<int>(menu.m_Items.size());
    // Up lowers the index: from item 0 it gives -1, which is wrapped back into the list. At most
    // one branch runs in a frame, with vertical before horizontal and both before the action.
    if (const int up = Input::AxisPressed("Vertical"))
        Select(menu, Utils::wrapIntToRange(menu.m_CurrentSelectionIndex - up, 0, itemCount));
    else if (const int right = Input::AxisPressed("Horizontal"))
        menu.UpdateValue(right > 0);
    else if (Input::Pressed("Action"))
        menu.DoAction();
}

}  // namespace skarvel
