#pragma once

#include <array>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace skarvel {

class Image;

/// Clicks the button on its object when the player presses "back".
class BackButton : public Component {
    void OnFrame() override;
};

/// The picture of a button that mutes the music or the effects. Its bound events do the muting.
class ToggleUIButton : public Component {
public:
    enum class Usage { SFX, Music };
    friend constexpr auto EnumNames(Usage) { return std::array{"SFX", "Music"}; }

    static void Describe(Schema<ToggleUIButton>& schema);

    void Toggle();

private:
    void OnEnable() override;

    Usage usage = Usage::SFX;
    Ref<Image> image;
    Sprite onSprite;
    Sprite offSprite;
};

}  // namespace skarvel
