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

std::optional<int> PointedItem(const Menu& menu) {
    for (int index = 0; index < std::ssize(menu.m_Items); ++index)
        if (std::ranges::any_of(menu.m_Items[index]->GetAllAtOrBelow<Button>(), &Button::IsPointedAt)) return index;
    return std::nullopt;
}

void Select(Menu& menu, int index) {
    if (std::exchange(menu.m_CurrentSelectionIndex, index) != index) menu.UpdateSelection(true);
}

}  // namespace

void MenuInput::Describe(Schema<MenuInput>& schema) {
    schema.Field("m_BackEvent", &MenuInput::m_BackEvent).Method("GoBack", &MenuInput::GoBack);
}

void MenuInput::GoBack() {
    Menu& menu = *Get<Menu>();
    if (!menu.m_ControlActive) return;
    menu.MenuNavBackSound();
    Messenger<>::Announce(m_BackEvent);
}

void MenuInput::OnFrame() {
    Menu& menu = *Get<Menu>();
    if (menu.m_ControlActive) FollowPointer(menu);
    // A click may have left the page.
    if (menu.m_ControlActive)
        FollowKeys(menu);
    else
        m_PressedItem.reset();
}

void MenuInput::FollowPointer(Menu& menu) {
    if (!Input::MouseMoved() && !Input::MousePressed() && !Input::MouseReleased()) return;
    const std::optional<int> pointed = PointedItem(menu);
    if (pointed) Select(menu, *pointed);
    if (Input::MousePressed()) m_PressedItem = pointed;
    if (Input::MouseReleased() && std::exchange(m_PressedItem, std::nullopt) == pointed && pointed) menu.DoAction();
}

void MenuInput::FollowKeys(Menu& menu) {
    const int itemCount = static_cast<int>(menu.m_Items.size());
    if (const int up = Input::AxisPressed("Vertical"))
        Select(menu, Utils::wrapIntToRange(menu.m_CurrentSelectionIndex - up, 0, itemCount));
    else if (const int right = Input::AxisPressed("Horizontal"))
        menu.UpdateValue(right > 0);
    else if (Input::Pressed("Action"))
        menu.DoAction();
}

}  // namespace skarvel
