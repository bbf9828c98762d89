/*
 * Each round sleeps until the pacer's deadline, handles the waiting SDL events, and then runs the
 * logic frames that are due. Losing the window's focus pauses the engine, and regaining it resumes
 * it. A signal or a quit is noticed between rounds, so a round that has begun is finished first.
 */
#include "engine/platform/main_loop.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <thread>
#include <utility>

#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"

namespace skarvel {
namespace {

// Atomic because the signal handler sets it while the loop reads it.
std::atomic<bool> askedToEnd = false;

void CatchEndSignals() {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, [](int) { askedToEnd = true; });
}

}  // namespace

MainLoop::MainLoop(Engine& engine, Window& window, std::function<void()> afterFirstPicture)
    : m_Engine(engine), m_Window(window), m_AfterFirstPicture(std::move(afterFirstPicture)) {
    CatchEndSignals();
}

void MainLoop::Run() {
    FramePacer pacer(std::chrono::steady_clock::now());
    while (!askedToEnd && !Application::IsQuitting()) {
        std::this_thread::sleep_until(pacer.NextFrame());
        HandleEvents();
        // The clock is read again here, so time spent on events counts towards the frames due.
        RunFrames(pacer.TakeFramesDue(std::chrono::steady_clock::now()));
        if (const auto rumble = Input::TakeRumbleRequest()) m_Devices.Rumble(*rumble);
        m_Devices.ShowPointer(Input::PointerShown());
    }
}

void MainLoop::HandleEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type == SDL_WINDOWEVENT) HandleWindowEvent(event.window.event);
        m_Devices.Translate(event);
    }
}

void MainLoop::HandleWindowEvent(int event) {
    if (event != SDL_WINDOWEVENT_FOCUS_LOST && event != SDL_WINDOWEVENT_FOCUS_GAINED) return;
    const bool hasFocus = event == SDL_WINDOWEVENT_FOCUS_GAINED;
    if (hasFocus == m_HasFocus) return;
    m_HasFocus = hasFocus;
    m_Engine.SetSystemPaused(!hasFocus);
}

void MainLoop::RunFrames(int count) {
    for (int frame = 1; frame <= count; ++frame) {
        // With three frames due, the logic runs three times and only the third is drawn.
        const bool isShown = frame == count && !m_Window.IsMinimized();
        m_Engine.RunLogic();
        m_Audio.FollowScene();
        if (isShown) m_Engine.Draw();
        m_Engine.FinishFrame();  // Before presenting: a screen capture reads what was just drawn.
        if (!isShown) continue;
        m_Window.Present();
        // The member is emptied before the call, so later pictures find nothing to run.
        if (m_AfterFirstPicture) std::exchange(m_AfterFirstPicture, {})();
    }
}

}  // namespace skarvel
