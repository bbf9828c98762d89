#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace skarvel {

/// The name of a bus event, fixed as the code is compiled: `Listen<"PanPause">(this, &Conveyor::PauseMovement)`. So the
/// game knows every event that its code listens for before it runs, and data that broadcasts a name which nothing
/// could ever hear is turned away when it loads.
template <std::size_t Size>
struct EventName {
    consteval EventName(const char (&name)[Size]) { std::copy_n(name, Size, text); }

    constexpr std::string_view View() const { return {text, Size - 1}; }

    char text[Size]{};
};

/// The events that the game's code listens for, whether or not anything listens at the moment.
class HeardInCode {
public:
    static bool Has(std::string_view name);
    /// Each name of `Listen<Name>` comes here once, before `main`.
    static bool Note(std::string_view name);
};

template <EventName Name>
inline const bool IS_HEARD_IN_CODE = HeardInCode::Note(Name.View());

}  // namespace skarvel
