#pragma once

#include "engine/render/picture.h"

namespace skarvel {

class Camera;

/// Draws the running renderers into the current `Window`. Without one, nothing here does anything.
class Graphics {
public:
    static void DrawFrame();
    /// Says that much has been built or torn down while the picture is covered. The next frame drawn then reads the
    /// pages and compiles the shaders that play would otherwise stop for, and drops the pages that nothing shows.
    static void NoteNewScenery();
    /// Drops the pages that the latest picture did not draw from, such as those of a scene that is covered up.
    static void ReleaseUnshownPages();
    static void DrawToTarget(const Camera& camera);
    /// Draws the scene as it is now and gives the window's pixels; empty without a window.
    static Picture CaptureFrame();

    /// How many the last frame took.
    static int DrawCalls();
    /// Waits until the device has drawn all it was given, for measuring.
    static void Finish();
};

}  // namespace skarvel
