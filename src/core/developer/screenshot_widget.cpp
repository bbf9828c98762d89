/*
 * Saves the captured frame as a PNG when P is pressed, and logs an error if that fails.
 */
#include "core/developer/screenshot_widget.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/input/input.h"
#include "engine/platform/save_folder.h"
#include "engine/render/graphics.h"

namespace skarvel {
namespace {

struct Screenshots {
    int count = 0;
};

}  // namespace

void ScreenshotWidget::OnFrame() {
    if (!Input::KeyPressed(Key::P)) return;
    // The count goes up before the write, so a failed picture uses up its number; the first is
    // screenshot0.png.
    const std::string path = SaveFolder::PathOf(fmt::format("screenshot{}.png", PerRun<Screenshots>().count++));
    if (!Graphics::CaptureFrame().SavePng(path)) Log::Error("The screenshot {} could not be written", path);
}

}  // namespace skarvel
