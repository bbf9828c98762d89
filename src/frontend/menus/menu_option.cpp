/*
 * Colours an item's label by its selection and starts a blink on a selected one. The colours are
 * read from `OptionsManager` at every paint, so its instance must exist by then.
 */
#include "frontend/menus/menu_option.h"

#include "engine/text/text.h"
#include "frontend/menus/selection_blink.h"
#include "frontend/settings/options_manager.h"

namespace skarvel {

void IMenuOption::Paint(Text& text, bool isSelected) {
    const OptionsManager& options = *OptionsManager::Instance();
    text.color = isSelected ? options.m_ActiveColor : options.m_InactiveColor;
}

void IMenuOption::ShowSelection(Text& label, bool isSelected) const {
    Paint(label, isSelected);
    if (isSelected) BlinkSelection(*this, label.Owner()).Unscaled();
}

}  // namespace skarvel
