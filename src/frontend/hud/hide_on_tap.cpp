/*
 * Each frame turns touches and the panel's state into a wait, then fades the image out, counts the
 * wait down or fades the image back in.
 */
#include "frontend/hud/hide_on_tap.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/scene/schema.h"

namespace skarvel {

void HideOnTap::Describe(Schema<HideOnTap>& schema) {
    schema.Field("image", &HideOnTap::image)
        .Field("color", &HideOnTap::color)
        .Field("hideTime", &HideOnTap::hideTime)
        .Field("fadeTime", &HideOnTap::fadeTime)
        .Field("uiSlide", &HideOnTap::uiSlide);
}

void HideOnTap::OnFirstFrame() {
    color.a = 1;
    time = hideTime;
}

void HideOnTap::OnFrame() {
    const auto hasBegun = [](const Touch& touch) { return touch.phase == TouchPhase::BEGAN; };
    if (uiSlide && uiSlide->IsDown()) HideFor(hideTime / 2);
    // Comes second so that a touch replaces the panel's shorter wait.
    if (std::ranges::any_of(Input::Touches(), hasBegun) || Input::MouseHeld()) HideFor(hideTime);

    if (hiding && color.a > 0) {
        FadeBy(-Clock::Delta() / fadeTime);
    } else if (hiding) {
        // Runs only once the image is gone. With `hideTime` 2 the wait starts at 2 and loses a
        // half each second, so 4 seconds pass.
        time -= Clock::Delta() / hideTime;
        hiding = time > 0;
    }
    if (!hiding && color.a < 1) FadeBy(Clock::Delta() / fadeTime);
}

void HideOnTap::HideFor(float wait) {
    hiding = true;
    time = wait;
}

void HideOnTap::FadeBy(float change) {
    // The clamp lands on exactly 0 or 1, which the tests in `OnFrame` wait for.
    color.a = Clamp01(color.a + change);
    image->color = color;
}

}  // namespace skarvel
