/*
 * Finds keys by SDL's names for them, so a `Key` has the numeric value of an SDL scancode.
 */
#include "engine/input/controls.h"

#include <SDL_keyboard.h>

#include "engine/data/data_node.h"

namespace skarvel {

std::optional<Key> KeyNamed(std::string_view name) {
    // SDL needs a terminated string, which a view does not promise, hence the copy.
    const SDL_Scancode code = SDL_GetScancodeFromName(std::string(name).c_str());
    if (code == SDL_SCANCODE_UNKNOWN) return std::nullopt;
    return static_cast<Key>(code);
}

void ReadValue(const DataNode& node, Key& key) {
    const std::optional<Key> named = KeyNamed(node.Text());
    if (!named) node.Fail("there is no key named \"" + node.Text() + "\"");
    key = *named;
}

}  // namespace skarvel
