/*
 * Finds the screen's size in units, from the scaler, the camera's view or the pixels, in that
 * order, and passes it on through a GroupEffect together with the camera.
 */
#include "engine/ui/canvas.h"

#include "engine/render/screen.h"
#include "engine/scene/schema.h"

namespace skarvel {

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("camera", &Canvas::camera);
}

Vec2 Canvas::Area() const {
    if (const auto scaler = Get<CanvasScaler>(); scaler && scaler->scalesWithScreen) return scaler->Area();
    const Ref<Camera> viewer = DrawnBy();
    return viewer ? viewer->ViewSize() : ToVec2(Screen::Size());
}

void Canvas::Affect(GroupEffect& effect) const {
    // Since groups multiply their alpha in, a zero set here stays zero.
    if (!IsEnabled()) effect.alpha = 0;
    effect.screenArea = Area();
    effect.screenCamera = DrawnBy();
}

void CanvasScaler::Describe(Schema<CanvasScaler>& schema) {
    schema.Field("scalesWithScreen", &CanvasScaler::scalesWithScreen)
        .Field("referenceSize", &CanvasScaler::referenceSize)
        .Field("match", &CanvasScaler::match);
}

Vec2 CanvasScaler::Area() const {
    const float aspect = Screen::Aspect();
    const bool matchesWidth = match ? *match < 0.5f : aspect < referenceSize.x / referenceSize.y;
    // With a reference of 400 by 200, an aspect of 1.5 keeps the width and gives 400 by about 267,
    // while 2.5 keeps the height and gives 500 by 200.
    return matchesWidth ? Vec2{1, 1 / aspect} * referenceSize.x : Vec2{aspect, 1} * referenceSize.y;
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha);
}

void CanvasGroup::Affect(GroupEffect& effect) const {
    if (IsEnabled()) effect.alpha *= alpha;
}

}  // namespace skarvel
