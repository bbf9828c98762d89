#pragma once

#include <vector>

#include "engine/render/sprite.h"

namespace skarvel {

class DataNode;

/// Sprites in order. Data writes a frame list's name, a sprite's name, or a list of those, in which a number picks one
/// frame of the name before it.
struct FrameList : std::vector<Sprite> {
    /// Counts on from the first frame after the last. An empty list gives no sprite.
    Sprite Looped(int index) const { return empty() ? Sprite() : (*this)[index % size()]; }
};
void ReadValue(const DataNode& node, FrameList& frames);

/// Frames shown at a steady rate.
struct Flipbook {
    static constexpr float DEFAULT_FPS = 12;

    FrameList frames;
    float fps = DEFAULT_FPS;
    bool loop = false;

    float Seconds() const { return static_cast<float>(frames.size()) / fps; }
    Sprite At(float seconds) const;
};

/// Reads the "fps" of a map.
float ReadFps(const DataNode& map, float fallback = Flipbook::DEFAULT_FPS);

}  // namespace skarvel
