#pragma once

#include <fmt/core.h>

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>

#include "core/bus/event_name.h"
#include "core/bus/messenger_internal.h"
#include "engine/scene/component.h"

namespace skarvel {

/// The game-wide bus for the events that carry `Args`: `Messenger<std::string>::Broadcast("PlaySound", "Death")`.
/// A handler is a method that takes them by value or by constant reference.
template <class... Args>
class Messenger {
public:
    template <class Owner, class Handler>
    static void AddListener(std::string_view name, Owner* owner, Handler handler) {
        MessengerInternal::Add(name, typeid(ResultOf<Owner, Handler>(Args...)), MakeListener(owner, handler));
    }

    template <class Owner, class Handler>
    static void RemoveListener(std::string_view name, Owner* owner, Handler handler) {
        MessengerInternal::Remove(name, typeid(ResultOf<Owner, Handler>(Args...)), MakeListener(owner, handler));
    }

    static void Broadcast(std::string_view name, const Args&... args,
                          MessengerMode mode = MessengerInternal::DEFAULT_MODE) {
        for (const Listener& listener : Begin<void>(name, mode, args...)) Call<void>(listener, args...);
    }

    /// For listeners that answer: each one's result goes to `onResult` before the next is called.
    template <class Result>
    static void Broadcast(std::string_view name, const Args&... args,
                          const std::function<void(std::type_identity_t<Result>)>& onResult,
                          MessengerMode mode = MessengerInternal::DEFAULT_MODE) {
        for (const Listener& listener : Begin<Result>(name, mode, args...)) onResult(Call<Result>(listener, args...));
    }

    /// A broadcast that nobody has to hear.
    static void Announce(std::string_view name, const Args&... args) {
        Broadcast(name, args..., MessengerMode::DONT_REQUIRE_LISTENER);
    }

private:
    using Listener = MessengerInternal::Listener;

    template <class Owner, class Handler>
    using ResultOf = std::invoke_result_t<Handler, Owner*, const Args&...>;

    template <class Result>
    using Caller = Result (*)(const Listener&, const Args&...);

    template <class Owner, class Handler>
    static Listener MakeListener(Owner* owner, Handler handler) {
        const Caller<ResultOf<Owner, Handler>> caller = [](const Listener& listener, const Args&... args) {
            Handler method;
            std::memcpy(&method, listener.handler.data(), sizeof method);
            return (static_cast<Owner*>(listener.owner)->*method)(args...);
        };
        Listener listener{owner, {}, reinterpret_cast<void (*)()>(caller)};
        std::memcpy(listener.handler.data(), &handler, sizeof handler);
        return listener;
    }

    template <class Result>
    static Result Call(const Listener& listener, const Args&... args) {
        return reinterpret_cast<Caller<Result>>(listener.call)(listener, args...);
    }

    template <class Result>
    static Snapshot<Listener> Begin(std::string_view name, MessengerMode mode, const Args&... args) {
        if constexpr (MessengerInternal::LOG_EVENTS)
            MessengerInternal::LogBroadcast(name, (std::string() + ... + (" " + TextOf(args))));
        return MessengerInternal::BeginBroadcast(name, typeid(Result(Args...)), mode);
    }

    template <class T>
    static std::string TextOf(const T& argument) {
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>)
            return fmt::format("{}", argument);
        else
            return typeid(T).name();
    }
};

/// For `OnEnable`: adds a listener that is removed again when the component is disabled. The event's signature is
/// the handler's. This form is for names that data gives; code names its events with `Listen<"Name">`.
template <class Owner, class Base, class... Parameters>
void Listen(Owner* component, std::string_view name, void (Base::*handler)(Parameters...)) {
    Messenger<std::decay_t<Parameters>...>::AddListener(name, component, handler);
    component->WhenDisabled([](Component& owner) { MessengerInternal::RemoveAllOf(static_cast<Owner*>(&owner)); });
}

/// The same for an event that code names, which the game then knows to be heard before it runs.
template <EventName Name, class Owner, class Base, class... Parameters>
void Listen(Owner* component, void (Base::*handler)(Parameters...)) {
    static_cast<void>(IS_HEARD_IN_CODE<Name>);
    Listen(component, Name.View(), handler);
}

}  // namespace skarvel
