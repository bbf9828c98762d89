/*
 * Keeps the one table of listeners by event name that every `Messenger` shares, whatever its
 * arguments. Adding, removing one listener and broadcasting all compare signatures, since
 * listeners are stored without their types and cast back when called. `BeginBroadcast` only hands
 * out the listeners, and `Messenger` then calls them. The table lives in per-run state.
 */
#include "core/bus/messenger_internal.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/component_type.h"

namespace skarvel {
namespace {

using Listener = MessengerInternal::Listener;

/// A name whose last listener has gone counts as absent, but keeps its memory for the next one.
struct Listeners {
    const std::type_info* signature = nullptr;
    std::vector<Listener> inOrder;
};

struct Bus {
    NameMap<Listeners> eventTable;
};

Listeners* FindListeners(std::string_view name) {
    auto& eventTable = PerRun<Bus>().eventTable;
    const auto entry = eventTable.find(name);
    // An emptied list is reported like an unknown name, so a caller that gets a pointer can rely
    // on at least one listener and a signature.
    return entry == eventTable.end() || entry->second.inOrder.empty() ? nullptr : &entry->second;
}

}  // namespace

void MessengerInternal::Add(std::string_view name, const std::type_info& signature, const Listener& listener) {
    auto& eventTable = PerRun<Bus>().eventTable;
    auto entry = eventTable.find(name);
    if (entry == eventTable.end()) entry = eventTable.emplace(name, Listeners{}).first;
    Listeners& listeners = entry->second;
    // The signature binds only while someone listens: once the last handler taking an int is gone,
    // one taking a string may use the name.
    if (!listeners.inOrder.empty() && *listeners.signature != signature)
        throw ListenerException(
            fmt::format("Attempting to add listener with inconsistent signature for event type {}. "
                        "Current listeners have type {} and listener being added has type {}",
                        name, TypeName(*listeners.signature), TypeName(signature)));
    listeners.signature = &signature;
    listeners.inOrder.push_back(listener);
}

void MessengerInternal::Remove(std::string_view name, const std::type_info& signature, const Listener& listener) {
    Listeners* listeners = FindListeners(name);
    if (!listeners)
        throw ListenerException(fmt::format(
            "Attempting to remove listener for type {} but Messenger doesn't know about this event type.", name));
    if (*listeners->signature != signature)
        throw ListenerException(
            fmt::format("Attempting to remove listener with inconsistent signature for event type {}. "
                        "Current listeners have type {} and listener being removed has type {}",
                        name, TypeName(*listeners->signature), TypeName(signature)));
    auto& inOrder = listeners->inOrder;
    const auto lastCopy = std::find(inOrder.rbegin(), inOrder.rend(), listener);
    // The step turns the reverse iterator into a forward one at the same element: in A, B, A it
    // erases the third and leaves A, B. A listener that is not in the list is passed over without
    // an error.
    if (lastCopy != inOrder.rend()) inOrder.erase(std::next(lastCopy).base());
}

void MessengerInternal::RemoveAllOf(const void* owner) {
    // Emptied names stay in the table: the loop erases only inside the lists, so its own iteration
    // stays valid.
    for (auto& [name, listeners] : PerRun<Bus>().eventTable)
        std::erase_if(listeners.inOrder, [owner](const Listener& listener) { return listener.owner == owner; });
}

Snapshot<Listener> MessengerInternal::BeginBroadcast(std::string_view name, const std::type_info& signature,
                                                     MessengerMode mode) {
    const Listeners* listeners = FindListeners(name);
    if (!listeners && mode == MessengerMode::REQUIRE_LISTENER)
        throw BroadcastException(fmt::format("Broadcasting message {} but no listener found.", name));
    if (!listeners) return {};
    // A mismatch must stop here, because `Messenger` casts each stored caller to the broadcaster's
    // types without a check.
    if (*listeners->signature != signature)
        throw BroadcastException(fmt::format(
            "Broadcasting message {} but listeners have a different signature than the broadcaster.", name));
    return Snapshot(listeners->inOrder);
}

void MessengerInternal::LogBroadcast(std::string_view name, std::string_view arguments) {
    // Each argument already begins with a space, so none is put between the two.
    Log::Info("BROADCAST MESSAGE ------------------- {}{}", name, arguments);
}

}  // namespace skarvel
