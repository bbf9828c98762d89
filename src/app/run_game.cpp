/*
 * Creates the window and engine, boots the game and runs the main loop, turning a standard
 * exception into a logged error and a failure code.
 */
#include "app/run_game.h"

#include <cstdlib>
#include <random>

#include "app/boot.h"
#include "core/edition.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/main_loop.h"
#include "engine/platform/save_folder.h"
#include "engine/platform/window.h"

namespace skarvel {

int RunGame(const Edition& edition) {
    try {
        Application::JoinDesktop();
        Window window({.title = "Skarvel"});
        Engine engine({.seed = std::random_device()(), .saveFolder = SaveFolder::OfUser(edition.identifier)});
        Boot(edition);
        MainLoop(engine, window, CheckAfterFirstPicture).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // The window and engine are already destroyed here, because leaving the try block unwinds
        // them first.
        Log::Error("Skarvel cannot run: {}", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace skarvel
