#pragma once

#include <optional>

namespace skarvel {

/// The build constants that tell the two editions apart. All other code and all data are shared.
struct Edition {
    const char* identifier = "skarvel";  ///< Names the application to the system, and so its save folder.
    bool isMobile = false;               ///< Which platform flag counts: `m_Mobile`, or else the desktop's `m_Steam`.
    std::optional<int> fixedLanguage;    ///< None: the saved choice, and at first the system's language.

    /// The desktop edition, unless `Select` chose another.
    static const Edition& Current();
    /// For this run; before its first scene loads.
    static void Select(const Edition& edition);
};

inline constexpr Edition DESKTOP_EDITION{};
inline constexpr Edition MOBILE_EDITION{.identifier = "skarvel-mobile", .isMobile = true, .fixedLanguage = 9};

}  // namespace skarvel
