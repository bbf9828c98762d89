#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"

namespace skarvel {

class AtlasPage;
class DataNode;
struct SpriteInfo;

/// A handle to a baked picture, good for one run. One of its pixels is one world unit.
class Sprite {
public:
    Sprite() = default;

    /// Throws a `DataError` for an unknown name.
    static Sprite Named(std::string_view name);
    /// No sprite for an unknown name.
    static Sprite Find(std::string_view name);
    /// `name_0`, `name_1` and so on, or else the one sprite called `name`; empty when there is neither.
    static std::vector<Sprite> Frames(std::string_view name);
    /// Sorted by name.
    static std::vector<Sprite> StartingWith(std::string_view prefix);

    explicit operator bool() const { return m_Info != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for no sprite.
    const std::string& Name() const;
    /// The whole frame, empty margins included, around the pivot.
    Rect Bounds() const;
    Vec2 Size() const { return Bounds().Size(); }

    /// For the batcher; there must be a sprite.
    const SpriteInfo& Info() const { return *m_Info; }

private:
    explicit Sprite(const SpriteInfo& info) : m_Info(&info) {}

    const SpriteInfo* m_Info = nullptr;
};

/// Adds the sprite's page to `pages` unless it is there already; no sprite adds nothing.
void AddPageOf(Sprite sprite, std::vector<AtlasPage*>& pages);

/// A sprite's name; an empty value is no sprite.
void ReadValue(const DataNode& node, Sprite& sprite);
/// The name of a list of frames, or a list of such names and of single sprites.
void ReadValue(const DataNode& node, std::vector<Sprite>& sprites);

}  // namespace skarvel
