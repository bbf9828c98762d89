#pragma once

#include "engine/render/camera.h"

namespace skarvel {

class CanvasScaler;

/// Measures the main camera's view, and widens one that is too narrow to play in.
class CameraRatio : public Component {
public:
    static constexpr float WIDTH_DEFAULT = 379;

    static void Describe(Schema<CameraRatio>& schema);

    /// The view's size in world units; zero until it has been measured.
    static Vec2 CAM_SIZE();

    void Refresh();

private:
    void OnCreate() override { Refresh(); }
    void OnFrame() override;

    Ref<Camera> cam;
    Ref<CanvasScaler> canvasScaler;
    bool adjustForIPad = false;
    bool initialized = false;
    Rect defaultRect;  ///< What the camera showed when it was first measured, which each later fit starts from.
};

}  // namespace skarvel
