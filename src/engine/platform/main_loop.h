#pragma once

#include "engine/audio/audio_device.h"
#include "engine/platform/devices.h"

namespace skarvel {

class Engine;
class Window;

/// Runs an engine in a real window, in real time.
class MainLoop {
public:
    MainLoop(Engine& engine, Window& window);

    /// Returns when the game quits, the window is closed, or the process is asked to end.
    void Run();

private:
    void HandleEvents();
    void HandleWindowEvent(int event);
    void RunFrames(int count);

    Engine& m_Engine;
    Window& m_Window;
    Devices m_Devices;
    AudioDevice m_Audio;
    bool m_HasFocus = true;
};

}  // namespace skarvel
