#include "engine/platform/application.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/base/per_run.h"

namespace skarvel {
namespace {

struct QuitRequest {
    bool made = false;
};

// A fact about the process rather than about a run: it is set before the engine starts.
bool isOnDesktop = false;

}  // namespace

void Application::Quit() {
    PerRun<QuitRequest>().made = true;
}

bool Application::IsQuitting() {
    return PerRun<QuitRequest>().made;
}

void Application::JoinDesktop() {
    isOnDesktop = true;
}

Locale Application::SystemLocale() {
    Locale locale{"en", ""};
    if (!isOnDesktop) return locale;
    SDL_Locale* preferred = SDL_GetPreferredLocales();
    if (preferred && preferred->language) locale = {preferred->language, preferred->country ? preferred->country : ""};
    SDL_free(preferred);
    return locale;
}

bool Application::OpenUrl(const std::string& url) {
    // The system's opener would just as readily run a local file.
    const bool isWebAddress = url.starts_with("https://") || url.starts_with("http://");
    const bool opened = isWebAddress && isOnDesktop && SDL_OpenURL(url.c_str()) == 0;
    if (!opened) Log::Warning("Could not show {} in a browser", url);
    return opened;
}

}  // namespace skarvel
