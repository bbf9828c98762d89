#pragma once

#include <string>

#include "core/bus/data_events.h"
#include "core/sound/sounds.h"
#include "engine/math/color.h"
#include "frontend/menus/menu_option.h"

namespace skarvel {

/// An item that sends a bus event.
class ButtonMenuOption : public IMenuOption {
public:
    static void Describe(Schema<ButtonMenuOption>& schema);

    void UpdateSelection(bool isSelected) override;
    void DoAction() override;
    /// Greyed out, it neither acts nor announces its selection.
    void SetAvailable(bool available);

private:
    void PaintOverrides();

    SentEvent m_OnEnterEvent;  ///< On being selected.
    SentEvent m_OnActionEvent;
    Ref<Text> m_ThisText;
    bool m_ForcedColor = false;
    Color m_Color;
    std::string m_Sound = sounds::MENU_NAV_SELECT;
    Color m_UnavailableColor{0.42f, 0.44f, 0.5f, 0.8f};

    bool m_Available = true;
    bool m_IsSelected = false;
};

}  // namespace skarvel
