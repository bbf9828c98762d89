/*
 * Sprites are looked up by name in the run's atlas, and a `Sprite` is no more than a pointer to
 * the atlas's entry, null for no sprite. `Find` is the base of the other lookups by full name:
 * `Named` turns a miss into an exception, and `Frames` probes numbered names with it. The
 * `ReadValue` overloads build on these and report a miss at the data node that holds the name.
 */
#include "engine/render/sprite.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/data/data_node.h"
#include "engine/render/atlas/atlas.h"

namespace skarvel {
namespace {

std::string NoSuchSprite(std::string_view name) {
    return fmt::format("there is no sprite \"{}\"", name);
}

void AppendFrames(const DataNode& node, std::vector<Sprite>& sprites) {
    // One name may add several sprites: a list of "walk", which has three frames, and "hit", a
    // single sprite, gives four in that order.
    const std::vector<Sprite> frames = Sprite::Frames(node.Text());
    if (frames.empty()) node.Fail(NoSuchSprite(node.Text()));
    sprites.insert(sprites.end(), frames.begin(), frames.end());
}

}  // namespace

Sprite Sprite::Named(std::string_view name) {
    const Sprite sprite = Find(name);
    if (!sprite) throw DataError(NoSuchSprite(name));
    return sprite;
}

Sprite Sprite::Find(std::string_view name) {
    const SpriteInfo* info = PerRun<Atlas>().Find(name);
    return info ? Sprite(*info) : Sprite();
}

std::vector<Sprite> Sprite::Frames(std::string_view name) {
    // The count so far is the next number to look for, so the first gap ends the list: of
    // `walk_0`, `walk_1` and `walk_3`, the first two are returned.
    std::vector<Sprite> frames;
    while (const Sprite frame = Find(fmt::format("{}_{}", name, frames.size()))) frames.push_back(frame);
    if (const Sprite single = Find(name); single && frames.empty()) frames.push_back(single);
    return frames;
}

std::vector<Sprite> Sprite::StartingWith(std::string_view prefix) {
    std::vector<Sprite> sprites;
    for (const SpriteInfo* info : PerRun<Atlas>().StartingWith(prefix)) sprites.push_back(Sprite(*info));
    return sprites;
}

const std::string& Sprite::Name() const {
    // Static, because the caller gets a reference that must outlive this call.
    static const std::string none;
    return m_Info ? *m_Info->name : none;
}

Rect Sprite::Bounds() const {
    return m_Info ? m_Info->frame : Rect{};
}

void AddPageOf(Sprite sprite, std::vector<AtlasPage*>& pages) {
    if (sprite && std::ranges::count(pages, sprite.Info().page) == 0) pages.push_back(sprite.Info().page);
}

void ReadValue(const DataNode& node, Sprite& sprite) {
    sprite = Sprite::Find(node.Text());
    if (!sprite && !node.Text().empty()) node.Fail(NoSuchSprite(node.Text()));
}

void ReadValue(const DataNode& node, std::vector<Sprite>& sprites) {
    // Reading replaces the earlier frames, while `AppendFrames` adds to what is there.
    sprites.clear();
    if (node.IsText()) return AppendFrames(node, sprites);
    for (const DataNode& item : node.Items()) AppendFrames(item, sprites);
}

}  // namespace skarvel
