#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace skarvel {

/// Lays all that is drawn at and below its object on the screen, whatever the camera does: world position (0, 0) is
/// the screen's centre. Disabled, it hides all that.
class Canvas : public RenderGroup {
public:
    static void Describe(Schema<Canvas>& schema);

    /// How many units the screen measures: as its `CanvasScaler` says, or else as many as the camera shows.
    Vec2 Area() const;
    /// From 0 to 1 across the screen, as the pointer is given.
    Vec2 FromViewport(Vec2 point) const { return (point - Vec2::ONE / 2) * Area(); }

    void Affect(GroupEffect& effect) const override;

    Ref<Camera> camera;  ///< That draws it; the main one when unset.

private:
    Ref<Camera> DrawnBy() const { return camera ? camera : Camera::Main(); }
};

/// Beside a `Canvas`: gives the screen a size in units whatever its pixels.
class CanvasScaler : public Component {
public:
    static void Describe(Schema<CanvasScaler>& schema);

    Vec2 Area() const;

    bool scalesWithScreen = true;  ///< Otherwise the canvas is as if it had no scaler.
    Vec2 referenceSize{379, 213};
    /// Below a half the screen is as wide as the reference, otherwise as high. Unset, it is whichever of the two
    /// keeps the whole reference in view.
    std::optional<float> match;
};

/// Fades all that is drawn at and below its object.
class CanvasGroup : public RenderGroup {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    void Affect(GroupEffect& effect) const override;

    float alpha = 1;
};

}  // namespace skarvel
