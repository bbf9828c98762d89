#pragma once

#include <stdexcept>
#include <string>

struct SDL_Window;

namespace skarvel {

/// The machine lacks something that the game cannot do without. The text is meant for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

struct WindowSettings {
    std::string title;
    PixelSize size{1136, 640};
    bool offscreen = false;  ///< Draw into memory: needs neither a display nor a GPU.
};

/// A resizable window with an OpenGL ES 2 context, which is current for as long as the window lives.
/// There is one at most, and it must outlive whatever holds GL objects.
class Window {
public:
    /// Throws PlatformError when there is no display or no OpenGL ES 2.
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Null in a run that never draws.
    static Window* Current();

    /// Of the default framebuffer.
    PixelSize Size() const;
    /// The size to have while not in full screen.
    void Resize(PixelSize size);

    bool IsFullscreen() const;
    /// Full screen covers the desktop at its own resolution; the display mode never changes.
    void SetFullscreen(bool fullscreen);

    bool IsMinimized() const;

    /// Shows what was drawn into the default framebuffer.
    void Present();

private:
    void Open(const WindowSettings& settings);
    void Close();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
};

}  // namespace skarvel
