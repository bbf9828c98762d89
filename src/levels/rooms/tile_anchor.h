#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// Moves a tile whose origin is not its top-left corner, such as a creature's feet, to its place in its cell.
/// A template lists it before `Reset`, which remembers that place.
class TileAnchor : public Component {
public:
    static void Describe(Schema<TileAnchor>& schema);

private:
    void TileSetup() { Owner().SetLocalPosition(Owner().LocalPosition() + m_Offset); }

    Vec2 m_Offset;  ///< From the cell's top-left corner.
};

}  // namespace skarvel
