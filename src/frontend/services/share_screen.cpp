/*
 * Takes a picture of the game with a camera of its own, saves it as a PNG and offers it to the
 * share sheet. The one camera serves both the preview and the final picture, so a grab sets the
 * final shape, renders and then puts the preview's shape back. Preview and share both wait for the
 * end of the frame before rendering. The result of saving is told through events.
 */
#include "frontend/services/share_screen.h"

#include <fmt/chrono.h>

#include "engine/base/log.h"
#include "engine/platform/phone/phone.h"
#include "engine/platform/save_folder.h"
#include "engine/render/camera.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"

namespace skarvel {
namespace {

constexpr float PICTURE_HALF_WIDTH_UNITS = 160 / 1.5f;

struct Newest {
    Ref<ShareScreen> instance;
};

std::string PictureName() {
    // The local time keeps pictures from different seconds apart, and it is written without
    // colons, which some file systems refuse.
    return fmt::format("Skarvel_{:%Y-%m-%d-%H%M%S}.png", fmt::localtime(std::time(nullptr)));
}

}  // namespace

void ShareScreen::Describe(Schema<ShareScreen>& schema) {
    schema.Needs<Camera>()
        .Field("compositionOverlay", &ShareScreen::compositionOverlay)
        .Field("preview", &ShareScreen::preview)
        .Field("final", &ShareScreen::final)
        .Field("targetRatio", &ShareScreen::targetRatio)
        .Field("m_OnSaved", &ShareScreen::m_OnSaved)
        .Field("m_OnFailed", &ShareScreen::m_OnFailed)
        .MethodWith("EnableOverlay", &ShareScreen::EnableOverlay)
        .Method("EnableButton", &ShareScreen::EnableButton)
        .Method("RenderLast", &ShareScreen::RenderLast)
        .Method("ShareScreenshot", &ShareScreen::ShareScreenshot)
        .MethodWith("ShareScreenshot", &ShareScreen::ShareScreenshot);
}

Ref<ShareScreen> ShareScreen::Instance() {
    return PerRun<Newest>().instance;
}

void ShareScreen::OnCreate() {
    PerRun<Newest>().instance = this;
    // Remembered at once, so that RestorePreviewCam has values to put back even if no preview has
    // been rendered.
    previewOrtho = Part<Camera>().halfHeight;
    previewAspect = Part<Camera>().fixedAspect;
}

void ShareScreen::EnableButton() {
    if (Button* button = Found(Get<Button>(), *this, "a button to enable")) button->SetEnabled(true);
}

void ShareScreen::RenderLast() {
    Start(RenderPreview());
}

Routine ShareScreen::RenderPreview() {
    co_await EndOfFrame();
    RenderInto(preview);
    previewOrtho = Part<Camera>().halfHeight;
    previewAspect = Part<Camera>().Aspect();
}

void ShareScreen::ShareScreenshot(const std::string& message) {
    Start(Share(message));
}

// Takes the message by value, because the coroutine resumes at a time when the caller's string may
// be gone.
Routine ShareScreen::Share(std::string message) {
    co_await EndOfFrame();
    Log::Info("Attempting screen share...");
    const std::string path = SaveFolder::PathOf(PictureName());
    if (!GrabScreen().SavePng(path)) {
        Log::Error("The picture could not be saved, so nothing is shared");
        m_OnFailed.Invoke();
        co_return;
    }
    m_OnSaved.Invoke();
    Phone::Current().shareSheet->Start(
        {"ACTION_SEND",
         "image/png",
         {{"EXTRA_STREAM", "file://" + path}, {"EXTRA_TEXT", message}, {"EXTRA_SUBJECT", "#Skarvel"}}});
}

Picture ShareScreen::GrabScreen() {
    Camera& camera = Part<Camera>();
    camera.fixedAspect = targetRatio.x / targetRatio.y;
    camera.halfHeight = GetTargetSize();
    RenderInto(final);
    RestorePreviewCam();
    return final.Read();
}

float ShareScreen::GetTargetSize() const {
    // For 16 by 9 this is 9 / 16 * 106.67, about 60; with the aspect set to 16 / 9 the half width
    // comes back to 106.67. So the width stays fixed and the height follows the ratio.
    return targetRatio.y / targetRatio.x * PICTURE_HALF_WIDTH_UNITS;
}

void ShareScreen::RestorePreviewCam() {
    Part<Camera>().halfHeight = previewOrtho;
    Part<Camera>().fixedAspect = previewAspect;
}

void ShareScreen::RenderInto(RenderTexture target) {
    Camera& camera = Part<Camera>();
    // Matches the main camera's background anew for each render; without a main camera the present
    // background stays.
    if (const Camera* main = Found(Camera::Main(), *this, "a main camera to match"))
        camera.background = main->background;
    camera.target = std::move(target);
    camera.Render();
}

}  // namespace skarvel
