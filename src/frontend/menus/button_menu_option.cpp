/*
 * Shows a menu item as selected or unavailable and announces its events on the bus. `m_IsSelected`
 * remembers the last selection, so that a change of availability can repaint the item without the
 * menu's help.
 */
#include "frontend/menus/button_menu_option.h"

#include "core/bus/messenger.h"
#include "core/sound/sound_request.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"

namespace skarvel {

void ButtonMenuOption::Describe(Schema<ButtonMenuOption>& schema) {
    schema.Field("m_OnEnterEvent", &ButtonMenuOption::m_OnEnterEvent)
        .Field("m_OnActionEvent", &ButtonMenuOption::m_OnActionEvent)
        .Field("m_ThisText", &ButtonMenuOption::m_ThisText)
        .Field("m_ForcedColor", &ButtonMenuOption::m_ForcedColor)
        .Field("m_Color", &ButtonMenuOption::m_Color)
        .Field("m_Sound", &ButtonMenuOption::m_Sound)
        .Field("m_UnavailableColor", &ButtonMenuOption::m_UnavailableColor);
}

void ButtonMenuOption::UpdateSelection(bool isSelected) {
    m_IsSelected = isSelected;
    if (m_ThisText) ShowSelection(*m_ThisText, isSelected);
    PaintOverrides();
    if (isSelected && m_Available && !m_OnEnterEvent.IsEmpty()) Messenger<>::Announce(m_OnEnterEvent);
}

void ButtonMenuOption::SetAvailable(bool available) {
    // Returns when nothing changes. Otherwise the base colour is painted again, because an item
    // made available must lose its grey; `Paint` does this without a new blink.
    if (std::exchange(m_Available, available) == available) return;
    if (m_ThisText) IMenuOption::Paint(*m_ThisText, m_IsSelected);
    PaintOverrides();
}

// Runs after the selection colour is painted, or that would cover it. The unavailable colour comes
// last and so beats a forced one.
void ButtonMenuOption::PaintOverrides() {
    if (!m_ThisText) return;
    if (m_ForcedColor) m_ThisText->color = m_Color;
    if (!m_Available) m_ThisText->color = m_UnavailableColor;
}

void ButtonMenuOption::DoAction() {
    if (m_OnActionEvent.IsEmpty() || !m_Available) return;
    RequestSound(m_Sound);
    Messenger<>::Announce(m_OnActionEvent);
}

}  // namespace skarvel
