#pragma once

namespace skarvel {

/// Has every large block, such as a page of sprites, mapped on its own, so that freeing it gives its memory back to
/// the system at once. Otherwise the allocator learns from the first large block freed to keep later ones in the
/// heap, where a page let go of behind a covered screen still counts against the game.
void GiveLargeBlocksBackAtOnce();

}  // namespace skarvel
