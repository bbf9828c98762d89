/*
 * Reads movies from data on first use, keeps them for the run, and works out how a layer looks at
 * a frame. Layers are read in order and may only name an earlier one as parent, which lets PoseOf
 * climb from child to parent without ever going round in a circle.
 */
#include "engine/anim/movie.h"

#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/data/data_library.h"

namespace skarvel {
namespace {

constexpr float DEFAULT_MOVIE_FPS = 30;

struct Movies {
    DataLibrary library{"movies"};
    NameMap<Movie> loaded;
};

// A key before the layer's start is moved up to it, so its flipbook begins with its first frame
// when the layer appears. Without a "sprite" there are no shots, and the layer serves only as a
// parent for others.
std::vector<Movie::Shot> ReadShots(const DataNode& layer, float fromFrame) {
    std::vector<Movie::Shot> shots;
    const DataNode* sprite = layer.Find("sprite");
    if (!sprite) return shots;
    for (const KeyNode& key : ReadKeyNodes(*sprite))
        shots.push_back(
            {std::max(key.time, fromFrame), {key.value->As<FrameList>(), ReadFps(layer), layer.Get("loop", true)}});
    return shots;
}

Movie::Layer ReadLayer(const DataNode& node, const Movie& movie) {
    node.AllowOnlyKeys({"name", "parent", "from", "to", "sprite", "fps", "loop", "position", "x", "y", "rotation",
                        "scale", "color", "alpha", "flipX"});
    Movie::Layer layer;
    layer.name = node.Get("name", layer.name);
    if (const DataNode* parent = node.Find("parent")) {
        // `movie.layers` holds just the layers read so far, so a layer can find neither itself nor
        // a later one here.
        layer.parent = std::ranges::find(movie.layers, parent->Text(), &Movie::Layer::name) - movie.layers.begin();
        if (layer.parent == movie.layers.size()) parent->Fail("no earlier layer is named '" + parent->Text() + "'");
    }
    layer.fromFrame = node.Get("from", 0.0f);
    layer.toFrame = node.Get("to", static_cast<float>(movie.frameCount));
    layer.shots = ReadShots(node, layer.fromFrame);
    layer.position = node.Get("position", layer.position);
    layer.x = node.Get("x", layer.x);
    layer.y = node.Get("y", layer.y);
    layer.rotation = node.Get("rotation", layer.rotation);
    if (const DataNode* scale = node.Find("scale")) layer.scale = ReadScaleKeys(*scale);
    layer.color = node.Get("color", layer.color);
    layer.alpha = node.Get("alpha", layer.alpha);
    layer.flipX = node.Get("flipX", layer.flipX);
    return layer;
}

Movie ReadMovie(const DataNode& name) {
    const DataNode* node = PerRun<Movies>().library.Find(name.Text());
    if (!node) name.Fail("unknown movie '" + name.Text() + "'");
    node->AllowOnlyKeys({"fps", "length", "layers"});

    // The length has to be known before the layers are read, because a layer without a "to" lasts
    // until the movie's end.
    Movie movie{ReadFps(*node, DEFAULT_MOVIE_FPS), (*node)["length"].As<int>(), {}};
    if (movie.frameCount < 1) node->Fail("a movie needs at least one frame");
    for (const DataNode& layer : (*node)["layers"].Items()) movie.layers.push_back(ReadLayer(layer, movie));
    return movie;
}

}  // namespace

const Movie& Movie::Named(const DataNode& name) {
    auto& loaded = PerRun<Movies>().loaded;
    if (!loaded.contains(name.Text())) loaded.emplace(name.Text(), ReadMovie(name));
    return loaded.at(name.Text());
}

std::vector<std::string> Movie::Names() {
    return PerRun<Movies>().library.Names();
}

// The shots are in the order of time, so the last one that has started wins. At a movie rate of
// 30, frame 45 of a shot that starts at 30 is 0.5 seconds into its flipbook, which runs at its own
// rate.
Movie::Pose Movie::PoseOf(const Layer& layer, float frame) const {
    Pose pose;
    for (const Shot& shot : layer.shots)
        if (shot.fromFrame <= frame) pose.sprite = shot.flipbook.At((frame - shot.fromFrame) / fps);

    pose.transform.position = layer.position.At(frame) + Vec2{layer.x.At(frame), layer.y.At(frame)};
    pose.transform.rotation = layer.rotation.At(frame);
    pose.transform.scale = layer.scale.At(frame) * Vec2{layer.flipX.At(frame) ? -1.0f : 1.0f, 1};
    pose.color = layer.color.At(frame);
    // The range includes `fromFrame` but not `toFrame`. Outside it the layer gets an alpha of 0
    // but keeps its transform, which its children still build on.
    const bool isShown = frame >= layer.fromFrame && frame < layer.toFrame;
    pose.color.a *= isShown ? layer.alpha.At(frame) : 0;

    if (layer.parent) {
        const Pose parent = PoseOf(layers[*layer.parent], frame);
        pose.transform = parent.transform.Apply(pose.transform);
        pose.color = pose.color * parent.color;
    }
    return pose;
}

void ReadValue(const DataNode& node, const Movie*& movie) {
    movie = &Movie::Named(node);
}

}  // namespace skarvel
