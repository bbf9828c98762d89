#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/picture.h"
#include "engine/render/pipeline/cover_map.h"

namespace skarvel {

class Texture;

enum class Shading : std::uint8_t { BLENDED, OPAQUE, GLYPH, MASKED, MASK_SHAPE };

/// What the quads of one draw call have in common.
struct DrawState {
    static constexpr int MASK_CHANNELS = 4;

    const Texture* texture = nullptr;
    Shading shading = Shading::BLENDED;
    int maskChannel = 0;

    bool operator==(const DrawState&) const = default;
};

struct Vertex {
    Vec2 position;  ///< In the target's pixels.
    Vec2 texel;
    Pixel color;  ///< Premultiplied.
};

using Quad = std::array<Vertex, 4>;

constexpr bool HasArea(const Rect& box) {
    return box.min.x < box.max.x && box.min.y < box.max.y;
}

/// Turns quads, given back to front, into as little work as gives the same picture. What walls hide of a backdrop is
/// cut away, and a quad joins an earlier draw call of its kind whenever nothing drawn since then lies under it.
class DrawList {
public:
    struct Call {
        DrawState state;
        std::vector<Quad> quads;
    };

    void Begin(PixelSize target);
    /// `isOpaque`: nothing shows through it.
    void Add(const DrawState& state, const Quad& quad, bool isOpaque);
    /// Good until the next `Begin`.
    std::span<const Call> Finish();

private:
    /// Overlap is judged on a grid of this many cells each way.
    static constexpr int GRID_CELLS = 32;

    struct Item {
        DrawState state;
        Quad quad;
        PixelBox box;
        bool isOpaque;
    };

    void CutAwayHidden(Item& item);
    void AddToCall(const Item& item);
    std::size_t CallFor(const DrawState& state, std::size_t earliest);

    PixelSize m_Target;
    std::vector<Item> m_Items;
    CoverMap m_Covered;
    std::vector<Call> m_Calls;  ///< Those past the count are spares that keep their memory.
    std::size_t m_CallCount = 0;
    std::array<std::array<std::uint16_t, GRID_CELLS>, GRID_CELLS> m_LastCallAt{};
};

}  // namespace skarvel
