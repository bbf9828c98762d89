/*
 * Lets the "back" keys click a button, and shows whether music or effects are on. The toggle's
 * picture is set from the saved volume when it is enabled; after that `Toggle` only swaps sprites
 * and saves nothing.
 */
#include "frontend/menus/menu_buttons.h"

#include "core/save/preference_keys.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace skarvel {

void BackButton::OnFrame() {
    if (!Input::Pressed("Escape") && !Input::Pressed("Action2")) return;
    if (Button* button = Get<Button>()) button->Click();
}

void ToggleUIButton::Describe(Schema<ToggleUIButton>& schema) {
    schema.Field("usage", &ToggleUIButton::usage)
        .Field("image", &ToggleUIButton::image)
        .Field("onSprite", &ToggleUIButton::onSprite)
        .Field("offSprite", &ToggleUIButton::offSprite)
        .Method("Toggle", &ToggleUIButton::Toggle);
}

void ToggleUIButton::OnEnable() {
    // A volume never saved counts as 1, so the picture starts as on; a saved 0 shows it as off.
    const bool isOn = Preferences::GetInt(usage == Usage::Music ? prefs::MUSIC_VOLUME : prefs::SFX_VOLUME, 1) > 0;
    image->sprite = isOn ? onSprite : offSprite;
}

void ToggleUIButton::Toggle() {
    image->sprite = image->sprite == onSprite ? offSprite : onSprite;
}

}  // namespace skarvel
