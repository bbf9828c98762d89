#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Text;

/// An item of a `Menu`.
class IMenuOption : public Component {
public:
    virtual void UpdateSelection(bool isSelected) = 0;
    /// One step up or down, for an item that has a value.
    virtual void UpdateValue(bool /*positive*/) {}
    virtual void DoAction() {}

protected:
    /// Gives the text the colour of a selected or an unselected item.
    static void Paint(Text& text, bool isSelected);
    /// Paints it, and blinks it when selected.
    void ShowSelection(Text& label, bool isSelected) const;
};

}  // namespace skarvel
