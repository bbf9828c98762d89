/*
 * Measures the camera's view into a per-run record that CAM_SIZE reads, and does so again whenever
 * the view's size differs from it.
 */
#include "player/camera/camera_ratio.h"

#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace skarvel {
namespace {

struct MeasuredView {
    Vec2 size;
};

}  // namespace

void CameraRatio::Describe(Schema<CameraRatio>& schema) {
    schema.Field("cam", &CameraRatio::cam)
        .Field("canvasScaler", &CameraRatio::canvasScaler)
        .Field("adjustForIPad", &CameraRatio::adjustForIPad)
        .Method("Refresh", &CameraRatio::Refresh);
}

Vec2 CameraRatio::CAM_SIZE() {
    return PerRun<MeasuredView>().size;
}

void CameraRatio::OnFrame() {
    const bool windowWasResized = cam->ViewSize() != CAM_SIZE();
    if (windowWasResized) Refresh();
}

void CameraRatio::Refresh() {
    if (!initialized) {
        if (!cam) cam = Get<Camera>();
        defaultRect = Rect::Around(Vec2::ZERO, cam->ViewSize());
        initialized = true;
    }
    // Starts from the first height, so repeated fits do not add up. With a height of 214, an
    // aspect of 4:3 needs 379 / 1.333 = 284 and gets it, while 16:9 needs only 213 and keeps 214.
    if (adjustForIPad) cam->halfHeight = std::max(defaultRect.Size().y, WIDTH_DEFAULT / cam->Aspect()) / 2;
    PerRun<MeasuredView>().size = cam->ViewSize();

    const bool scalerMatchesWidth = canvasScaler && canvasScaler->match && *canvasScaler->match < 0.5f;
    if (scalerMatchesWidth && CAM_SIZE().x > canvasScaler->referenceSize.x) canvasScaler->match = 1;
}

}  // namespace skarvel
