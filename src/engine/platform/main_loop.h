#pragma once

#include <functional>

#include "engine/audio/audio_device.h"
#include "engine/platform/devices.h"

namespace skarvel {

class Engine;
class Window;

/// Runs an engine in a real window, in real time.
class MainLoop {
public:
    /// `afterFirstPicture` runs once, as soon as the first picture is shown.
    MainLoop(Engine& engine, Window& window, std::function<void()> afterFirstPicture = {});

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
    std::function<void()> m_AfterFirstPicture;
    bool m_HasFocus = true;
};

}  // namespace skarvel
