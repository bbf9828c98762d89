#include "engine/render/graphics.h"

#include "engine/render/atlas/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/surface.h"
#include "engine/render/pipeline/shot.h"
#include "engine/render/screen.h"

namespace skarvel {
namespace {

/// Masks are light and shadow, which need no finer grain than the world's own pixels.
constexpr int MASK_COARSENESS = 3;

/// Takes a camera's renderers through the passes that make its picture.
class Painter {
public:
    void Paint(const Camera* camera, Surface* target);
    Device& GetDevice() { return m_Device; }

private:
    void PaintMasks(PixelSize size);
    void PaintBand(Shot::Band band, PixelSize size);

    Device m_Device;
    Shot m_Shot;
    DrawList m_List;
    Surface m_Masks;
    Surface m_Scene;  ///< Holds the world on its way to the screen when that needs more than a wash.
};

void Painter::Paint(const Camera* camera, Surface* target) {
    const PixelSize fullSize = target ? target->Size() : Window::Current()->Size();
    const PixelSize sceneSize = target ? fullSize : Screen::Size();
    const ScreenPass pass = camera ? camera->Effects() : ScreenPass{};
    const bool resamples = pass.aberration != 0 || sceneSize != fullSize;
    const auto bindTarget = [&] { target ? target->Bind() : BindWindow(fullSize); };

    m_Shot.Gather(camera);
    if (m_Shot.UsesMasks()) PaintMasks(sceneSize);

    resamples ? m_Scene.Bind(sceneSize) : bindTarget();
    m_Device.Clear(camera ? camera->background.WithAlpha(1) : Color::BLACK);
    PaintBand(Shot::Band::SCENE, sceneSize);

    if (resamples) {
        bindTarget();
        m_Device.Resample(m_Scene.Contents(), pass);
    } else if (pass.washAtCorners.a > 0) {
        m_Device.Wash(pass);
    }
    PaintBand(Shot::Band::OVERLAY, fullSize);
}

void Painter::PaintMasks(PixelSize size) {
    m_Masks.Bind({size.width / MASK_COARSENESS + 1, size.height / MASK_COARSENESS + 1});
    m_Device.Clear(Color::CLEAR);
    PaintBand(Shot::Band::MASK_SHAPES, size);
}

void Painter::PaintBand(Shot::Band band, PixelSize size) {
    m_List.Begin(size);
    m_Shot.Draw(band, size, m_List);
    m_Device.Draw(m_List.Finish(), size, m_Masks.Contents());
}

}  // namespace

void Graphics::DrawFrame() {
    if (!Window::Current()) return;
    Painter& painter = PerRun<Painter>();
    painter.GetDevice().ResetDrawCalls();
    for (const Camera* camera : Camera::All())
        if (camera->IsRunning()) DrawToTarget(*camera);
    painter.Paint(Camera::Main(), nullptr);
    PerRun<Atlas>().ReleaseIdlePages();
}

void Graphics::DrawToTarget(const Camera& camera) {
    if (Window::Current() && camera.target) PerRun<Painter>().Paint(&camera, &camera.target.GetSurface());
}

Picture Graphics::CaptureFrame() {
    if (!Window::Current()) return {};
    DrawFrame();
    return ReadBoundSurface(Window::Current()->Size());
}

int Graphics::DrawCalls() {
    return Window::Current() ? PerRun<Painter>().GetDevice().DrawCalls() : 0;
}

void Graphics::Finish() {
    if (Window::Current()) Device::Finish();
}

}  // namespace skarvel
