#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/flipbook.h"
#include "engine/anim/keys.h"
#include "engine/scene/transform.h"

namespace skarvel {

/// Keyframed layers of sprites from `data/movies/`. All of its times are frames.
struct Movie {
    /// A flipbook that starts at a frame of the movie.
    struct Shot {
        float fromFrame;
        Flipbook flipbook;
    };

    struct Layer {
        std::string name;
        std::optional<size_t> parent;
        float fromFrame = 0;
        float toFrame = 0;
        std::vector<Shot> shots;
        Keys<Vec2> position;
        Curve x, y, rotation;
        Keys<Vec2> scale{Vec2::ONE};
        Keys<Color> color{Color::WHITE};
        Curve alpha{1};
        Keys<bool> flipX;
    };

    /// How a layer looks at one frame, in the space of the whole movie.
    struct Pose {
        Sprite sprite;
        Transform transform;
        Color color;
    };

    static const Movie& Named(const DataNode& name);
    static std::vector<std::string> Names();

    Pose PoseOf(const Layer& layer, float frame) const;

    float fps = 0;
    int frameCount = 0;
    std::vector<Layer> layers;  ///< Back to front.
};

void ReadValue(const DataNode& node, const Movie*& movie);

}  // namespace skarvel
