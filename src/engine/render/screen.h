#pragma once

#include "engine/math/vec2.h"
#include "engine/platform/window.h"

namespace skarvel {

/// The picture that the player sees, in pixels. A run without a window has a screen too, so that its logic is the same.
class Screen {
public:
    /// The resolution that the world is drawn at. It always has the window's shape.
    static PixelSize Size();
    static int Width() { return Size().width; }
    static int Height() { return Size().height; }
    static float Aspect();

    /// In a window this is the window's size. Full screen covers the display, drawn no finer than `size`.
    static void SetResolution(PixelSize size, bool fullscreen);
    /// Draws the world no finer than `size` and stretches it over the window, which stays as it is.
    static void LimitResolution(PixelSize size);

    /// How large a window the display has room for; a run without a window has room for any.
    static PixelSize RoomForWindow();

    static bool IsFullscreen();
    static void SetFullscreen(bool fullscreen);
};

constexpr Vec2 ToVec2(PixelSize size) {
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

}  // namespace skarvel
