/*
 * Plays the game frame by frame. `Launch` prepares the save folder and any window before it starts
 * the engine and boots the game. Each frame then goes through `RunFrame`: logic, a picture if one
 * is due, the end of the frame, and only then the journal and whatever else records it.
 * `RunFrames` turns a quit or a logged error into a `RouteFailure`, and the waiting and pressing
 * methods build on it. `WouldHold` plays ahead in a forked copy.
 */
#include "session.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/boot.h"
#include "engine/base/clock.h"
#include "engine/platform/application.h"
#include "engine/platform/save_folder.h"
#include "engine/render/graphics.h"
#include "engine/scene/scenes.h"
#include "measure/allocations.h"
#include "measure/bare_pass.h"
#include "test_room.h"

namespace skarvel {
namespace {

std::string MakeScratchFolder() {
    std::string path = std::filesystem::temp_directory_path() / "skarvel-playtest-XXXXXX";
    // `mkdtemp` writes the real name over the X's in place.
    if (!mkdtemp(path.data())) throw RouteFailure("cannot make " + path);
    return path;
}

}  // namespace

// `options` is declared before `journal`, so it is already filled when `journal` reads it; `given`
// has been moved from by then.
Session::Session(Options given) : options(std::move(given)), journal(options.printsLog) {}

Session::~Session() {
    // The engine goes before the folder that it saves in.
    Quit();
    std::error_code leftBehind;
    if (!m_OwnSaveFolder.empty()) std::filesystem::remove_all(m_OwnSaveFolder, leftBehind);
}

void Session::Launch() {
    // A later launch finds the folder and the cost table already there and keeps both, so saves
    // survive a restart.
    if (options.saves.empty() && m_OwnSaveFolder.empty()) m_OwnSaveFolder = MakeScratchFolder();
    if (!options.costs.empty() && !m_Costs) m_Costs.emplace(options.costs);
    // The game measures its screen as it starts, so a window of another size cannot wait for the first shot.
    if (options.drawsEvery > 0 || options.window != WindowSettings().size) OpenWindow();

    m_Engine.emplace(EngineSettings{.seed = options.seed,
                                    .saveFolder = m_OwnSaveFolder.empty() ? options.saves : m_OwnSaveFolder,
                                    .dataOverlay = options.dataOverlay});
    Boot(options.edition);
    CheckAfterFirstPicture();  // A route may start in a room, which uses these names on its first frame.
    if (!options.room.empty()) UseTestRoom(options.room);
    controls.Reconnect();
    m_FramesAtLaunch = journal.frames;
}

void Session::OpenWindow() {
    if (!m_Window) m_Window.emplace(WindowSettings{.title = "playtest", .size = options.window, .offscreen = true});
}

void Session::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // Tested before a frame, so the frame in which the game quits still completes and a route
        // can check for it. Only asking for another one fails.
        if (Application::IsQuitting()) throw RouteFailure("the game has quit");
        RunFrame();
        if (!journal.errors.empty()) throw RouteFailure("the game logged an error: " + journal.errors.front());
    }
}

void Session::RunUntil(const Condition& condition, const std::function<void()>& eachFrame, float limitSeconds) {
    // The limit is counted in game frames, not real time, and includes those that `eachFrame` runs
    // itself.
    const int deadline = journal.frames + static_cast<int>(limitSeconds * Clock::FRAMES_PER_SECOND);
    while (!condition()) {
        if (journal.frames >= deadline) throw RouteFailure(fmt::format("gave up after {} s", limitSeconds));
        if (eachFrame) eachFrame();
        RunFrames();
    }
}

bool Session::WouldHold(const std::function<void()>& play) {
    // Output still in the buffers would be duplicated by the fork and could appear twice.
    std::fflush(nullptr);
    // Made before the fork, so that this process knows the name and can remove the folder
    // afterwards.
    const std::string copysSaves = MakeScratchFolder();
    const pid_t copy = fork();
    if (copy < 0) throw RouteFailure("no process could be started");
    if (copy == 0) {
        m_IsTrialCopy = true;  // The threads that draw stay behind.
        strips.clear();
        // A `Launch` inside `play` picks its folder by this member, so it stays on the copy's
        // saves too.
        m_OwnSaveFolder = copysSaves;
        SaveFolder::Use(copysSaves);
        try {
            play();
        } catch (const std::exception&) {
            // `_exit` skips exit handlers and the flushing of buffers, which are the original's
            // business.
            _exit(EXIT_FAILURE);
        }
        _exit(EXIT_SUCCESS);
    }
    int status = 0;
    // A status of 0 means a normal exit with success, so a copy that crashes counts as a failure.
    const bool held = waitpid(copy, &status, 0) == copy && status == 0;
    std::filesystem::remove_all(copysSaves);
    return held;
}

void Session::Press(Control control) {
    for (const bool down : {true, false}) {
        controls.Set(control, down);
        RunFrames();
    }
}

void Session::Tap(Control control) {
    constexpr int PRESS_FRAMES = 2;
    // Carries the fraction over. At 60 frames a second and 7 taps, a tap is due 8.57 frames: the
    // first gets 8 and leaves 0.57, the second gets 9 and leaves 0.14.
    m_TapFramesOwed += FramesPerTap();
    const int frames = static_cast<int>(m_TapFramesOwed);
    m_TapFramesOwed -= static_cast<float>(frames);
    Press(control);
    RunFrames(std::max(0, frames - PRESS_FRAMES));
}

void Session::RunFrame() {
    FrameCost cost = RunLogic();
    if (ShouldDraw(cost)) Draw(cost);
    m_Engine->FinishFrame();

    journal.NoteFrame();
    if (m_Costs && !m_IsTrialCopy) {
        cost.residentMib = ResidentMib();
        m_Costs->Add(cost);
    }
    // A copy needs no exception here: it adds to its own memory, which ends with it.
    if (!options.report.empty()) {
        measurements.Add(cost);
        measurements.trace.AddFrame();
    }
    for (FilmStrip& strip : strips) strip.NoteFrame();
    // Without the second test, a copy would start copies of its own.
    if (afterFrame && !m_IsTrialCopy) afterFrame();
}

FrameCost Session::RunLogic() {
    // Asked before the logic runs, as the load may be over afterwards.
    const bool loadsScene = Scenes::IsLoading();
    const int groupLoadsBefore = journal.groupLoads;
    const std::int64_t allocationsBefore = Allocations::Count();
    const Stopwatch stopwatch(options.timesCpu);
    m_Engine->RunLogic();
    const bool buildsGroup = journal.groupLoads != groupLoadsBefore;
    return {.loads = loadsScene || buildsGroup,
            .buildsGroup = buildsGroup,
            .logicMs = stopwatch.Milliseconds(),
            .allocations = Allocations::Count() - allocationsBefore};
}

// A frame that loads is always drawn, or the reading of its pictures would be laid at the door of a later one.
bool Session::ShouldDraw(const FrameCost& cost) const {
    // The first test also keeps the remainder from dividing by 0.
    return options.drawsEvery > 0 && !m_IsTrialCopy && (cost.loads || journal.frames % options.drawsEvery == 0);
}

void Session::Draw(FrameCost& cost) {
    const Stopwatch stopwatch(options.timesCpu);
    m_Engine->Draw();
    Graphics::Finish();
    cost.drawMs = stopwatch.Milliseconds();
    // Read before the bare pass, whose own calls must not count.
    cost.drawCalls = Graphics::DrawCalls();
    cost.isDrawn = true;

    BarePass& barePass = PerRun<BarePass>();
    const Stopwatch bareStopwatch(options.timesCpu);
    barePass.Draw();
    cost.barePassMs = bareStopwatch.Milliseconds();
}

}  // namespace skarvel
