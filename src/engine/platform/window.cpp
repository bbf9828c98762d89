#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
// The graphics driver holds some memory for as long as it is loaded. Unloading it would make all that look leaked.
extern "C" int dlclose(void*) {
    return 0;
}

// The sanitizer guesses where the driver's thread-local memory lies, and its leak check crashes when it guesses wrong.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace skarvel {
namespace {

constexpr PixelSize SMALLEST_SIZE{160, 90};

Window* currentWindow = nullptr;

[[noreturn]] void Fail(const std::string& what) {
    throw PlatformError(what + " (" + SDL_GetError() + ")");
}

/// With no display SDL falls back on drivers that show nothing, and the game would run unseen.
bool DriverShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

void StartVideo(bool offscreen) {
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Signals are the main loop's business, and a tool without one must still die of Ctrl-C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // EGL reports a missing driver as a failure; GLX lets Xlib end the process over it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

    const bool driverWasChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (DriverShowsNothing() && !driverWasChosen) throw PlatformError("There is no display to open a window on");
}

/// The display less its panels and docks, or all of it when nothing says where they are.
SDL_Rect UsableArea(int display) {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(display, &area) != 0) SDL_GetDisplayBounds(display, &area);
    return area;
}

/// The middle of `area`, but never so far up or left that a frame would leave it.
int Centred(int areaStart, int areaLength, int length, int frameBefore, int frameAfter) {
    const int room = areaLength - frameBefore - frameAfter;
    return areaStart + frameBefore + std::max((room - length) / 2, 0);
}

}  // namespace

Window::Window(const WindowSettings& settings) {
    try {
        Open(settings);
    } catch (const PlatformError&) {
        Close();
        throw;
    }
    currentWindow = this;
}

Window::~Window() {
    currentWindow = nullptr;
    Close();
}

void Window::Open(const WindowSettings& settings) {
    StartVideo(settings.offscreen);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    // Shown only once it is where it belongs, so that it never flashes past at a size that does not fit.
    m_Offscreen = settings.offscreen;
    m_WindowedSize = settings.size;
    m_Window = SDL_CreateWindow(
        settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.width,
        settings.size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!m_Window) Fail("A window for OpenGL ES 2 could not be opened");
    SDL_SetWindowMinimumSize(m_Window, SMALLEST_SIZE.width, SMALLEST_SIZE.height);
    PlaceWindowed();
    SDL_ShowWindow(m_Window);
    SDL_StopTextInput();  // An input method would swallow the letter keys.

    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) Fail("The graphics driver does not offer OpenGL ES 2");
    SDL_GL_SetSwapInterval(settings.offscreen ? 0 : 1);
}

void Window::Close() {
    if (m_Context) SDL_GL_DeleteContext(m_Context);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::Current() {
    return currentWindow;
}

PixelSize Window::Size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_Window, &size.width, &size.height);
    return size;
}

void Window::Resize(PixelSize size) {
    m_WindowedSize = size;
    if (!IsFullscreen()) PlaceWindowed();
}

PixelSize Window::RoomForWindow() const {
    if (m_Offscreen) return UNLIMITED_ROOM;
    const SDL_Rect area = UsableArea(Display());
    const Frame frame = WindowFrame();
    return {area.w - frame.left - frame.right, area.h - frame.top - frame.bottom};
}

// Full screen has none, and a window that has just left it has none yet, so the one it had last counts.
Window::Frame Window::WindowFrame() const {
    Frame frame;
    const bool isKnown = SDL_GetWindowBordersSize(m_Window, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0;
    if (isKnown && !IsFullscreen() && frame != Frame{}) m_Frame = frame;
    return m_Frame;
}

int Window::Display() const {
    return std::max(SDL_GetWindowDisplayIndex(m_Window), 0);
}

void Window::PlaceWindowed() {
    const PixelSize size = FitWithin(m_WindowedSize, RoomForWindow());
    SDL_SetWindowSize(m_Window, size.width, size.height);
    if (m_Offscreen) return;
    const SDL_Rect area = UsableArea(Display());
    const Frame frame = WindowFrame();
    SDL_SetWindowPosition(m_Window, Centred(area.x, area.w, size.width, frame.left, frame.right),
                          Centred(area.y, area.h, size.height, frame.top, frame.bottom));
}

bool Window::IsFullscreen() const {
    return (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullscreen(bool fullscreen) {
    if (fullscreen == IsFullscreen()) return;
    if (!fullscreen) {
        SDL_SetWindowFullscreen(m_Window, 0);
        return PlaceWindowed();
    }
    if (!m_Offscreen) CoverDisplay();
    SDL_SetWindowFullscreen(m_Window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// A window manager makes the window cover the display when asked to. Without one nobody does, and SDL would draw the
// display's size into a window that stayed as it was.
void Window::CoverDisplay() {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(Display(), &display) != 0) return;
    SDL_SetWindowPosition(m_Window, display.x, display.y);
    SDL_SetWindowSize(m_Window, display.w, display.h);
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present() {
    SDL_GL_SwapWindow(m_Window);
}

}  // namespace skarvel
