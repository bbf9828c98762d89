#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class MiscAssets;

/// Puts the chosen resolution into effect on a desktop.
class StandaloneScreen : public Component {
public:
    /// The first entry is shown on the full screen, any other in a window.
    static void SetResolution(int index, const MiscAssets& assets);

private:
    void OnEnable() override;
    void OnResolutionChanged(int index);
};

}  // namespace skarvel
