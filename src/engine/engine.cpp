/*
 * Sets up and ends a run of the engine, and fixes the order of work within a frame. `RunLogic`
 * starts the frame, brings in pending scenes, runs as many fixed steps as the clock asks for, and
 * then does the work that happens once per frame. `Draw` and `FinishFrame` follow as separate
 * calls, so drawing can be skipped without holding up the routines that wait for the frame's end.
 */
#include "engine/engine.h"

#include "engine/anim/animated.h"
#include "engine/base/clock.h"
#include "engine/base/large_blocks.h"
#include "engine/base/random.h"
#include "engine/data/data_files.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/preferences.h"
#include "engine/platform/save_folder.h"
#include "engine/render/graphics.h"
#include "engine/scene/layer.h"
#include "engine/scene/running/guard.h"
#include "engine/scene/running/routines.h"
#include "engine/scene/running/scheduler.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/debug_overlay.h"

namespace skarvel {

Engine::Engine(const EngineSettings& settings) {
    RunState::DropAll();
    SetWhenTheHeapGivesMemoryBack();
    // Laid before the loads below, so that a data file they read can already come from the
    // overlay.
    if (!settings.dataOverlay.empty()) DataFiles::SetOverlay(settings.dataOverlay);
    Random::Seed(settings.seed);
    SaveFolder::Use(settings.saveFolder);
    Preferences::Load();
    Input::Load();
    Layer::LoadTable();
    AddEngineComponents();
}

Engine::~Engine() {
    // Objects go first, so that preferences they change while being destroyed are still flushed.
    ObjectTree::DestroyEverything();
    Preferences::Flush();
    RunState::DropAll();
}

void Engine::RunLogic() {
    Scheduler& scheduler = PerRun<Scheduler>();
    const int steps = Clock::BeginFrame();
    DebugOverlay::BeginFrame();

    Input::BeginFrame();
    // Asked while the loads are still pending, since the next line runs them.
    if (Scenes::IsLoading()) Graphics::NoteNewScenery();
    Scenes::RunPendingLoads();
    scheduler.RunFirstFrames();

    // With 0 steps the frame goes straight on to its once-per-frame work; with 3, three steps run
    // first.
    for (int step = 0; step < steps; ++step) RunStep();

    scheduler.Run(Phase::FRAME);
    PerRun<Routines>().ResumeAfterFrame();
    Tweens::RunFrame();
    Animated::RunFrame();

    // Comes after routines, tweens and animation, so this phase sees what they changed in the
    // frame.
    scheduler.Run(Phase::LATE_FRAME);
    Physics::EndBrokenPairs();
    ObjectTree::FreeDestroyed();
}

void Engine::RunStep() {
    PerRun<Scheduler>().Run(Phase::STEP);
    // Tweens move before the physics step, which then works with their new values.
    Tweens::RunStep();

    Physics::Step();
}

void Engine::Draw() {
    Graphics::DrawFrame();
}

void Engine::FinishFrame() {
    PerRun<Routines>().ResumeAtEndOfFrame();
}

void Engine::SetSystemPaused(bool paused) {
    for (Object* object : ObjectTree::Stage().Subtree())
        CallComponents(*object, [paused](Component& component) { component.OnSystemPause(paused); });
    // Flushed after the components were told, so what they store on pausing is included.
    if (paused) Preferences::Flush();
}

}  // namespace skarvel
