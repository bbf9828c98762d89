/*
 * Registers the offset and `TileSetup`, which adds it again on every call.
 */
#include "levels/rooms/tile_anchor.h"

#include "engine/scene/schema.h"

namespace skarvel {

void TileAnchor::Describe(Schema<TileAnchor>& schema) {
    schema.Field("m_Offset", &TileAnchor::m_Offset).Method("TileSetup", &TileAnchor::TileSetup);
}

}  // namespace skarvel
