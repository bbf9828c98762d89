#include "engine/render/graphics.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/base/large_blocks.h"
#include "engine/render/atlas/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/gl/device.h"
#include "engine/render/gl/surface.h"
#include "engine/render/pipeline/shot.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/running/object_tree.h"

namespace skarvel {
namespace {

/// Masks are light and shadow, which need no finer grain than the world's own pixels.
constexpr int MASK_COARSENESS = 3;

/// A small surface that the driver draws into and samples as it would one of `size`, which it tells apart only by
/// whether each side is a power of two.
PixelSize StandInFor(PixelSize size) {
    const auto side = [](int length) { return std::has_single_bit(static_cast<unsigned>(length)) ? 2 : 3; };
    return {side(size.width), side(size.height)};
}

/// What the renderers on stage draw with, shown or not.
struct Scenery {
    std::vector<AtlasPage*> pages;
    bool usesMasks = false;
};

/// Takes a camera's renderers through the passes that make its picture.
class Painter {
public:
    void Paint(const Camera* camera, Surface* target);
    /// Goes through every pass that the scenery takes with every page. Drivers compile when they first draw in a
    /// certain way, and the software one even minds the texture's size and where the picture goes.
    void Rehearse(const Scenery& scenery);
    Device& GetDevice() { return m_Device; }

private:
    void RehearseQuads(const Scenery& scenery);
    void BindMasks(PixelSize size);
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

    // The scene's own surface is as large as the screen, and most pictures go straight to the window.
    if (!target && !resamples) m_Scene.Release();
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

void Painter::Rehearse(const Scenery& scenery) {
    // Each way of drawing that the driver has compiled stays in its memory, and few scenes use masks.
    if (scenery.usesMasks) {
        BindMasks(Screen::Size());
        for (AtlasPage* page : scenery.pages) m_Device.Rehearse(page->Use(), Shading::MASK_SHAPE, m_Masks.Contents());
    } else {
        m_Masks.Release();
    }
    Surface scene;
    scene.Bind(StandInFor(Screen::Size()));
    RehearseQuads(scenery);
    BindWindow(Window::Current()->Size());
    RehearseQuads(scenery);
    m_Device.Resample(scene.Contents(), {});
    m_Device.Wash({});
    Device::ReleaseCompiler();
}

void Painter::RehearseQuads(const Scenery& scenery) {
    for (AtlasPage* page : scenery.pages) {
        for (const Shading shading : {Shading::BLENDED, Shading::OPAQUE})
            m_Device.Rehearse(page->Use(), shading, m_Masks.Contents());
        if (scenery.usesMasks) m_Device.Rehearse(page->Use(), Shading::MASKED, m_Masks.Contents());
    }
    m_Device.Rehearse(Texture({1, 1}, Texture::Kind::COVERAGE, nullptr), Shading::GLYPH, m_Masks.Contents());
}

void Painter::BindMasks(PixelSize size) {
    m_Masks.Bind({size.width / MASK_COARSENESS + 1, size.height / MASK_COARSENESS + 1});
}

void Painter::PaintMasks(PixelSize size) {
    BindMasks(size);
    m_Device.Clear(Color::CLEAR);
    PaintBand(Shot::Band::MASK_SHAPES, size);
}

void Painter::PaintBand(Shot::Band band, PixelSize size) {
    m_List.Begin(size);
    m_Shot.Draw(band, size, m_List);
    m_Device.Draw(m_List.Finish(), size, m_Masks.Contents());
}

struct SceneryChanges {
    bool isNew = false;
    bool hasBeenDrawn = false;
};

/// That of hidden renderers too: a boss waits switched off until its room is entered.
Scenery SceneryOnStage() {
    Scenery scenery;
    for (const Renderer* renderer : ObjectTree::Stage().GetAllAtOrBelow<Renderer>()) {
        renderer->AddPages(scenery.pages);
        scenery.usesMasks = scenery.usesMasks || renderer->material.Style().mask != MaskRole::NONE;
    }
    return scenery;
}

void PrepareForNewScenery(Painter& painter) {
    SceneryChanges& changes = PerRun<SceneryChanges>();
    // The very first picture waits only for what it shows.
    if (!std::exchange(changes.hasBeenDrawn, true) || !std::exchange(changes.isNew, false)) return;
    const Scenery scenery = SceneryOnStage();
    PerRun<Atlas>().ReleaseAllBut(scenery.pages);
    // What building the scenery freed goes back before its pages are read, and the compiler's scratch after.
    GiveFreePagesBack();
    painter.Rehearse(scenery);
    GiveFreePagesBack();
}

}  // namespace

void Graphics::ReleaseUnshownPages() {
    if (!Window::Current()) return;
    PerRun<Atlas>().ReleaseUnshown();
    // The driver frees a texture only once each target that it was drawn into has been drawn into again.
    PerRun<Painter>().Rehearse({});
    GiveFreePagesBack();
}

void Graphics::NoteNewScenery() {
    PerRun<SceneryChanges>().isNew = true;
}

void Graphics::DrawFrame() {
    if (!Window::Current()) return;
    Painter& painter = PerRun<Painter>();
    PerRun<Atlas>().BeginPicture();
    PrepareForNewScenery(painter);
    painter.GetDevice().ResetDrawCalls();
    for (const Camera* camera : Camera::All())
        if (camera->IsRunning()) DrawToTarget(*camera);
    painter.Paint(Camera::Main(), nullptr);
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
