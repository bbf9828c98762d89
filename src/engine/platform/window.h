#pragma once

#include <stdexcept>
#include <string>

#include "engine/platform/display.h"

struct SDL_Window;

namespace skarvel {

/// The machine lacks something that the game cannot do without. The text is meant for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
    /// The size to have while not in full screen, made smaller to fit when the display has no room for it.
    void Resize(PixelSize size);
    /// The largest picture that a window can show on its display: the display less its panels, and less the window's
    /// own frame.
    PixelSize RoomForWindow() const;

    bool IsFullscreen() const;
    /// Full screen covers the display at the desktop's resolution, with or without a window manager; the display mode
    /// never changes.
    void SetFullscreen(bool fullscreen);

    bool IsMinimized() const;

    /// Shows what was drawn into the default framebuffer.
    void Present();

private:
    /// What the window manager adds round the window. Without one there is nothing.
    struct Frame {
        int top = 0;
        int left = 0;
        int bottom = 0;
        int right = 0;

        bool operator==(const Frame&) const = default;
    };

    void Open(const WindowSettings& settings);
    void Close();
    int Display() const;
    Frame WindowFrame() const;
    void PlaceWindowed();
    void CoverDisplay();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    bool m_Offscreen = false;
    PixelSize m_WindowedSize;  ///< As asked for, which may be more than the display holds.
    mutable Frame m_Frame;
};

}  // namespace skarvel
