#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/render/picture.h"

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

/// Sorts quads, given back to front, into as few draw calls as give the same picture: a quad joins an earlier call of
/// its kind whenever nothing drawn since then lies under it.
class DrawList {
public:
    struct Call {
        DrawState state;
        std::vector<Quad> quads;
    };

    void Begin(PixelSize target);
    void Add(const DrawState& state, const Quad& quad);
    std::span<const Call> Calls() const { return {m_Calls.data(), m_CallCount}; }

private:
    /// Overlap is judged on a grid of this many cells each way.
    static constexpr int GRID_CELLS = 32;

    std::size_t CallFor(const DrawState& state, std::size_t earliest);

    Vec2 m_Target;
    std::vector<Call> m_Calls;  ///< Those past the count are spares that keep their memory.
    std::size_t m_CallCount = 0;
    std::array<std::array<std::uint16_t, GRID_CELLS>, GRID_CELLS> m_LastCallAt{};
};

}  // namespace skarvel
