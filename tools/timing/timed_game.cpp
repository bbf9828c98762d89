// The desktop edition in its own window and loop, watched from the call that shows a picture. It prints "shown" at
// the first one, presses its way into the first room, and there prints how the loop ran for a while.
// usage: timed-game HZ, where a picture waits for the next refresh of a display that fast
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>

#include <chrono>
#include <ctime>
#include <optional>
#include <thread>

#include "app/run_game.h"
#include "core/edition.h"
#include "core/scene_names.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace skarvel {
namespace {

using Time = std::chrono::steady_clock;

constexpr int PICTURES_PER_PRESS = 10;
constexpr std::chrono::seconds SETTLING_TIME{1};
constexpr std::chrono::seconds WATCHING_TIME{5};

struct Reading {
    Time::time_point time = Time::now();
    std::clock_t cpuTime = std::clock();
    std::int64_t frames = Clock::Frame();
    int pictures = 0;
};

class Watcher {
public:
    void SetRefreshRate(int hertz) { m_RefreshTime = Time::duration(std::chrono::seconds(1)) / hertz; }

    void NotePicture() {
        if (m_Pictures++ == 0) fmt::print("shown\n");
        const Time::time_point now = Time::now();
        std::this_thread::sleep_for(m_RefreshTime - now.time_since_epoch() % m_RefreshTime);

        if (Scenes::Active() != scenes::IN_GAME) {
            Input::Feed(KeyChange{Key::ENTER, m_Pictures % PICTURES_PER_PRESS == 0});
            m_LastOutsidePlay = now;
        } else if (!m_Start && now - m_LastOutsidePlay > SETTLING_TIME) {
            m_Start = Reading{.pictures = m_Pictures};
        } else if (m_Start && now - m_Start->time > WATCHING_TIME) {
            Print(*m_Start, {.pictures = m_Pictures});
            m_Start = Reading{.pictures = m_Pictures};
        }
    }

private:
    /// Frames of logic, pictures and seconds of processor time, each for a second on the wall clock.
    static void Print(const Reading& from, const Reading& to) {
        const double seconds = std::chrono::duration<double>(to.time - from.time).count();
        const double cpuSeconds = static_cast<double>(to.cpuTime - from.cpuTime) / CLOCKS_PER_SEC;
        fmt::print("{} {} {}\n", (to.frames - from.frames) / seconds, (to.pictures - from.pictures) / seconds,
                   cpuSeconds / seconds);
    }

    Time::duration m_RefreshTime{};
    int m_Pictures = 0;
    Time::time_point m_LastOutsidePlay;
    std::optional<Reading> m_Start;
};

Watcher watcher;

}  // namespace
}  // namespace skarvel

// Stands in for the library's own, which it calls.
void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    skarvel::watcher.NotePicture();
}

int main(int count, char** arguments) {
    const int hertz = count == 2 ? std::atoi(arguments[1]) : 0;
    if (hertz <= 0) {
        fmt::print(stderr, "usage: timed-game HZ\n");
        return EXIT_FAILURE;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    skarvel::watcher.SetRefreshRate(hertz);
    return skarvel::RunGame(skarvel::DESKTOP_EDITION);
}
