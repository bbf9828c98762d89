#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace skarvel {

class Material;

/// What all the effects on a camera add up to. They share one pass, which is left out while they do nothing.
struct ScreenPass {
    /// Lays the material's wash over what is there so far, as strongly as its "_Alpha" says.
    void AddWash(const Material& material);

    Color washAtCenter = Color::CLEAR;  ///< Premultiplied, like the next.
    Color washAtCorners = Color::CLEAR;
    float aberration = 0;  ///< How far red and blue part at the picture's sides, in pixels.
};

/// A component beside a `Camera` that changes the finished picture while it is enabled.
class CameraEffect : public Component {
public:
    virtual void AddTo(ScreenPass& pass) const = 0;
};

/// Colour fringes that grow toward the picture's edges.
class ChromaticAberration : public CameraEffect {
public:
    static void Describe(Schema<ChromaticAberration>& schema);
    void AddTo(ScreenPass& pass) const override { pass.aberration += strength; }

    float strength = 0;
};

/// An orthographic view centred on its object. The main camera draws the screen; any other draws into its target.
class Camera : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The newest main camera on an active object, or null.
    static Ref<Camera> Main();
    static Snapshot<Camera*> All();

    /// Of its target, or of the screen.
    PixelSize SizeInPixels() const;
    float Aspect() const;
    /// What it shows, in world units.
    Vec2 ViewSize() const { return Vec2{Aspect(), 1} * (2 * halfHeight); }
    Rect ViewBounds() const { return Rect::Around(Position(), ViewSize()); }

    // The viewport runs from 0 to 1 and screen points count pixels, both from the lower left.
    Vec2 WorldToViewport(Vec2 point) const;
    Vec2 ViewportToWorld(Vec2 point) const;
    Vec2 WorldToScreen(Vec2 point) const;

    /// Draws into its target now. An enabled camera does so by itself in every frame that is drawn.
    void Render() const;
    ScreenPass Effects() const;

    float halfHeight = 106.5f;         ///< The orthographic size, in world units.
    std::optional<float> fixedAspect;  ///< Width over height, in place of that of its pixels.
    Color background = Color::BLACK;
    bool isMain = true;
    RenderTexture target;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace skarvel
