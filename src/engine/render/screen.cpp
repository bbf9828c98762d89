#include "engine/render/screen.h"

#include <algorithm>
#include <optional>

#include "engine/base/per_run.h"

namespace skarvel {
namespace {

struct ScreenState {
    std::optional<int> maxHeight;
    // What stands in for the window in a run without one.
    PixelSize size = WindowSettings{}.size;
    bool fullscreen = false;
};

PixelSize WindowSize() {
    const PixelSize size = Window::Current() ? Window::Current()->Size() : PerRun<ScreenState>().size;
    // At least one pixel each way, because `Size` and `Aspect` divide by the height.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

}  // namespace

PixelSize Screen::Size() {
    const PixelSize window = WindowSize();
    const int height = std::clamp(PerRun<ScreenState>().maxHeight.value_or(window.height), 1, window.height);
    // The width follows the capped height to keep the window's shape: a 1920 by 1080 window capped
    // at 720 gives 1920 * 720 / 1080 = 1280. Multiplying first keeps the integer division from
    // losing the ratio.
    return {std::max(window.width * height / window.height, 1), height};
}

float Screen::Aspect() {
    const Vec2 size = ToVec2(WindowSize());
    return size.x / size.y;
}

void Screen::SetResolution(PixelSize size, bool fullscreen) {
    // Must come before the cap is stored, since a change of mode resets `maxHeight`.
    SetFullscreen(fullscreen);
    if (Window::Current()) Window::Current()->Resize(size);
    ScreenState& state = PerRun<ScreenState>();
    state.size = size;
    state.maxHeight = fullscreen ? std::optional(size.height) : std::nullopt;
}

void Screen::LimitResolution(PixelSize size) {
    // A limit that changes nothing now must not blur a window that is enlarged later.
    PerRun<ScreenState>().maxHeight = size.height < WindowSize().height ? std::optional(size.height) : std::nullopt;
}

PixelSize Screen::RoomForWindow() {
    return Window::Current() ? Window::Current()->RoomForWindow() : UNLIMITED_ROOM;
}

bool Screen::IsFullscreen() {
    return Window::Current() ? Window::Current()->IsFullscreen() : PerRun<ScreenState>().fullscreen;
}

void Screen::SetFullscreen(bool fullscreen) {
    if (fullscreen == IsFullscreen()) return;
    if (Window::Current()) Window::Current()->SetFullscreen(fullscreen);
    PerRun<ScreenState>().fullscreen = fullscreen;
    PerRun<ScreenState>().maxHeight.reset();
}

}  // namespace skarvel
