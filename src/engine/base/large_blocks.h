#pragma once

namespace skarvel {

/// Has every large block, such as a page of sprites, mapped on its own, so that freeing it gives its memory back to
/// the system at once. Otherwise the allocator learns from the first large block freed to keep later ones in the
/// heap, where a page let go of behind a covered screen still counts against the game.
void GiveLargeBlocksBackAtOnce();

/// Gives the system back the heap's free pages, wherever they lie. A shader compiler leaves megabytes of small
/// blocks freed between those still held, which the allocator would otherwise keep for good.
void GiveFreePagesBack();

}  // namespace skarvel
