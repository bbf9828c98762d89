#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// Beside a `TextMenuOption`: which of its choices this machine can have. A saved choice that is not offered shows as
/// the first that is, and stays saved until the player picks another.
class ChoiceFilter : public Component {
public:
    virtual bool Offers(int choice) const = 0;
};

}  // namespace skarvel
