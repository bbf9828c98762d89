#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// For development scenes: the P key writes the screen to a numbered picture in the save folder.
class ScreenshotWidget : public Component {
private:
    void OnFrame() override;
};

}  // namespace skarvel
