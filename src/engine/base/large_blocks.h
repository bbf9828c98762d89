#pragma once

namespace skarvel {

/// Sets when the heap gives memory back to the system:
/// - every large block, such as a page of sprites, is mapped on its own, so that freeing it gives its memory back at
///   once. Otherwise the allocator learns from the first large block freed to keep later ones in the heap, where a
///   page let go of behind a covered screen still counts against the game;
/// - the heap keeps a little free room at its top, rather than give it back whenever it is free. A frame's passing
///   blocks would otherwise take pages from the system and give them back in every frame, and each page taken again
///   is a fault that the frame waits for. The moments that free much call `GiveFreePagesBack`.
void SetWhenTheHeapGivesMemoryBack();

/// Gives the system back the heap's free pages, wherever they lie. A shader compiler leaves megabytes of small
/// blocks freed between those still held, which the allocator would otherwise keep for good.
void GiveFreePagesBack();

}  // namespace skarvel
