#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/snapshot.h"

namespace skarvel {

enum class MessengerMode { DONT_REQUIRE_LISTENER, REQUIRE_LISTENER };

/// The one table behind every `Messenger`, and its checks.
class MessengerInternal {
public:
    struct BroadcastException : std::logic_error {
        using std::logic_error::logic_error;
    };

    struct ListenerException : std::logic_error {
        using std::logic_error::logic_error;
    };

    /// An owner and one of its methods, with their types put aside so that all events fit in one table.
    struct Listener {
        void* owner = nullptr;
        std::array<std::byte, sizeof(void (MessengerInternal::*)())> handler{};
        void (*call)() = nullptr;  ///< Its real type follows from the event's signature.

        bool operator==(const Listener& other) const { return owner == other.owner && handler == other.handler; }
    };

    static constexpr bool LOG_EVENTS = false;
    static constexpr MessengerMode DEFAULT_MODE = MessengerMode::REQUIRE_LISTENER;

    static void Add(std::string_view name, const std::type_info& signature, const Listener& listener);
    static void Remove(std::string_view name, const std::type_info& signature, const Listener& listener);
    static void RemoveAllOf(const void* owner);

    /// The listeners that a broadcast must call. It is a copy: what they add or remove counts from the next one on.
    static Snapshot<Listener> BeginBroadcast(std::string_view name, const std::type_info& signature,
                                             MessengerMode mode);
    static void LogBroadcast(std::string_view name, std::string_view arguments);
};

}  // namespace skarvel
