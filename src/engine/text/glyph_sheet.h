#pragma once

#include <map>

#include "engine/math/rect.h"
#include "engine/render/gl/texture.h"
#include "engine/text/text.h"

namespace skarvel {

/// The texture that holds the characters drawn lately, each added when it is first needed.
class GlyphSheet {
public:
    GlyphSheet();

    const Texture& Contents() const { return m_Texture; }
    /// Where the character is, margin included; with an edge, where that edge alone is.
    Rect Find(const GlyphShape& shape, TextEdge edge);

private:
    int Add(const GlyphShape& shape, TextEdge edge);

    Texture m_Texture;
    std::map<std::pair<const GlyphShape*, TextEdge>, int> m_Cells;
};

}  // namespace skarvel
