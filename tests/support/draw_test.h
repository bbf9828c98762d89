#pragma once

#include <fmt/core.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "support/engine_test.h"

namespace skarvel {

inline void PrintTo(Pixel pixel, std::ostream* out) {
    *out << fmt::format("#{:02x}{:02x}{:02x}", pixel.r, pixel.g, pixel.b);
}

/// Draws for real, into a small window that needs no display. Its camera is at the origin, with a black background.
class DrawTest : public EngineTest {
protected:
    static constexpr PixelSize WINDOW{180, 90};
    static constexpr int PIXELS_PER_UNIT = 3;
    static constexpr Pixel BLACK{0, 0, 0, 255}, WHITE{255, 255, 255, 255};
    static constexpr Pixel RED{255, 0, 0, 255}, GREEN{0, 255, 0, 255}, BLUE{0, 0, 255, 255};

    /// A plain box; `fields` are those of its `SpriteRenderer`.
    static Object& MakeBox(const std::string& fields, Vec2 position = {}) {
        return Make("Box: {components: {SpriteRenderer: {sprite: white, " + fields + "}}}", position);
    }

    /// The pixel at so many units from the middle of the picture.
    static Pixel At(const Picture& picture, Vec2 point) {
        const Vec2 pixel = point * PIXELS_PER_UNIT;
        return picture.At(picture.size.width / 2 + pixel.x, picture.size.height / 2 - pixel.y);
    }

    static Pixel DrawnAt(Vec2 point) { return At(Graphics::CaptureFrame(), point); }

    Window m_Window{{.size = WINDOW, .offscreen = true}};
    Ref<Camera> m_Camera = Make("Camera: {components: {Camera: {halfHeight: 15}}}").Get<Camera>();
};

}  // namespace skarvel
