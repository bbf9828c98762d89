#pragma once

#include "engine/render/gl/program.h"
#include "engine/render/gl/texture.h"

namespace skarvel {

/// The least that a frame can cost: one picture of the window's size, copied to it. Drawing times are compared with
/// this, which makes them mean the same on any machine. The picture has one byte a pixel, so that the tool holds a
/// quarter of the memory that a picture in full colour would add to the game's.
class BarePass {
public:
    BarePass();

    /// Returns when the device has finished.
    void Draw();

private:
    Program m_Copy;
    Texture m_Picture;
};

}  // namespace skarvel
