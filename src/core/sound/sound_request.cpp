/*
 * Broadcasts the tag as the payload of the "PlaySound" message.
 */
#include "core/sound/sound_request.h"

#include "core/bus/messenger.h"

namespace skarvel {

void RequestSound(const std::string& tag) {
    Messenger<std::string>::Broadcast("PlaySound", tag);
}

}  // namespace skarvel
