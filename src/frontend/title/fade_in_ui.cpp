/*
 * Starts an image as transparent white and, once `activated` is set, raises its alpha frame by
 * frame to 1.
 */
#include "frontend/title/fade_in_ui.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/scene/schema.h"

namespace skarvel {

void FadeInUI::Describe(Schema<FadeInUI>& schema) {
    schema.Field("image", &FadeInUI::image).Field("delay", &FadeInUI::delay).Field("activated", &FadeInUI::activated);
}

void FadeInUI::OnCreate() {
    image->color = col = Color::WHITE.WithAlpha(0);
}

void FadeInUI::OnFrame() {
    if (!activated || col.a >= 1) return;
    // A delay of 2 and a frame of 0.5 seconds add 0.25; a delay of 0 or less shows it at once.
    col.a = delay > 0 ? std::min(col.a + Clock::Delta() / delay, 1.0f) : 1;
    image->color = col;
}

}  // namespace skarvel
