#pragma once

#include <string>

namespace skarvel {

struct Locale {
    std::string language;  ///< ISO 639, such as "pt".
    std::string country;   ///< ISO 3166, such as "BR"; may be empty.
};

/// The program as the user's system sees it.
class Application {
public:
    /// Ends the run after this frame.
    static void Quit();
    static bool IsQuitting();

    /// Called by the game's executables. A test or a playtest stays apart from the desktop, so that it neither
    /// depends on the machine's settings nor starts a browser.
    static void JoinDesktop();
    /// The language that the user prefers; English when it is not known.
    static Locale SystemLocale();
    /// Shows an http or https address in the browser. False, with a warning in the log, when that did not happen.
    static bool OpenUrl(const std::string& url);
};

}  // namespace skarvel
