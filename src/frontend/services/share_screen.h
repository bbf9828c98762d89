#pragma once

#include <optional>
#include <string>

#include "engine/render/picture.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

/// Beside a camera of its own: takes a picture of the game, saves it and offers it to the phone's share sheet.
class ShareScreen : public Component {
public:
    static void Describe(Schema<ShareScreen>& schema);
    /// The one created last.
    static Ref<ShareScreen> Instance();

    void EnableOverlay(bool shown) { compositionOverlay->SetActive(shown); }
    void EnableButton();
    /// Renders the preview once this frame has been drawn.
    void RenderLast();

    void ShareScreenshot() { ShareScreenshot(""); }
    void ShareScreenshot(const std::string& message);
    Picture GrabScreen();
    /// The picture's orthographic size.
    float GetTargetSize() const;
    void RestorePreviewCam();

private:
    void OnCreate() override;
    Routine RenderPreview();
    Routine Share(std::string message);
    void RenderInto(RenderTexture target);

    Ref<Object> compositionOverlay;
    RenderTexture preview;
    RenderTexture final;
    Vec2 targetRatio{16, 9};
    Event m_OnSaved;  ///< Lets the menu tell the player, since a desktop shows no share sheet.
    Event m_OnFailed;
    float previewOrtho = 0;
    std::optional<float> previewAspect;
};

}  // namespace skarvel
