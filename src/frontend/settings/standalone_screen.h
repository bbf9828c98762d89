#pragma once

#include "engine/platform/display.h"
#include "engine/scene/component.h"
#include "frontend/menus/choice_filter.h"

namespace skarvel {

class MiscAssets;

/// Puts the chosen resolution into effect on a desktop.
class StandaloneScreen : public Component {
public:
    /// The first entry is shown on the full screen, any other in a window. A window that the display has no room for
    /// gets the largest size of its shape that fits.
    static void SetResolution(int index, const MiscAssets& assets);
    /// Whether to offer the entry on a display with that much room: the first is the largest that fits, so always.
    static bool Offers(int index, const MiscAssets& assets, PixelSize room);

private:
    void OnEnable() override;
    void OnResolutionChanged(int index);
};

/// Beside the resolution's option: offers the sizes that the display has room for.
class FittingResolutions : public ChoiceFilter {
public:
    bool Offers(int choice) const override;
};

}  // namespace skarvel
