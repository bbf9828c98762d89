#pragma once

#include "engine/render/sprite_renderer.h"
#include "frontend/hud/ui_slide.h"

namespace skarvel {

/// Fades an image out of the way while the screen is touched or the item panel is down, and back in afterwards.
class HideOnTap : public Component {
public:
    static void Describe(Schema<HideOnTap>& schema);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void HideFor(float wait);
    void FadeBy(float change);

    Ref<SpriteRenderer> image;
    Color color;
    float hideTime = 1;  ///< It stays hidden for the square of this many seconds.
    float fadeTime = 1;
    Ref<UISlide> uiSlide;

    bool hiding = false;
    float time = 0;
};

}  // namespace skarvel
