#pragma once

#include "engine/ui/image.h"

namespace skarvel {

/// Shows the image on its object while the game is being saved, and a moment longer so that it can be seen.
class SaveIcon : public Component {
private:
    void OnCreate() override { m_Image = Get<Image>(); }
    void OnEnable() override;

    void SaveStarted();
    void SaveComplete();

    Ref<Image> m_Image;
    bool m_CanPlayStart = true;
};

}  // namespace skarvel
