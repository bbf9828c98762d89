/*
 * Keeps a list of the cameras in a run, converts points between world, viewport and screen, and
 * sums up the effects beside a camera. Cameras enter the list on creation and leave it on
 * destruction, and `Main` and `All` read it. The conversions all rest on `ViewSize`, which follows
 * from the half height and `Aspect`.
 */
#include "engine/render/camera.h"

#include <ranges>

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

constexpr Vec2 VIEWPORT_CENTER{0.5f, 0.5f};

struct Cameras {
    std::vector<Camera*> oldestFirst;
};

// Lays a colour that is not premultiplied over one that is. A colour of alpha 0.5 at a share of
// 0.5 covers a quarter and leaves three quarters of what was there.
Color Over(Color premultiplied, Color color, float share) {
    const float alpha = Clamp01(color.a * share);
    return color.WithAlpha(1) * alpha + premultiplied * (1 - alpha);
}

}  // namespace

void ScreenPass::AddWash(const Material& material) {
    const MaterialStyle& style = material.Style();
    const float alpha = material.GetFloat("_Alpha", 1);
    // Some styles fade as "_Alpha" rises: at 0.25 they wash with 0.75, the others with 0.25.
    const float amount = style.clearsAtOne ? 1 - alpha : alpha;
    washAtCenter = Over(washAtCenter, style.wash, amount * style.washAtCenter);
    washAtCorners = Over(washAtCorners, style.wash, amount);
}

void ChromaticAberration::Describe(Schema<ChromaticAberration>& schema) {
    schema.Field("strength", &ChromaticAberration::strength);
}

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("halfHeight", &Camera::halfHeight)
        .Field("background", &Camera::background)
        .Field("main", &Camera::isMain)
        .Field("target", &Camera::target);
}

void Camera::OnCreate() {
    PerRun<Cameras>().oldestFirst.push_back(this);
}

void Camera::OnDestroy() {
    // Otherwise the list would keep a pointer to a dead camera.
    std::erase(PerRun<Cameras>().oldestFirst, this);
}

Ref<Camera> Camera::Main() {
    // Walks from the newest back, so a later main camera takes over and the earlier one returns
    // when it goes or is disabled.
    for (Camera* camera : std::views::reverse(PerRun<Cameras>().oldestFirst))
        if (camera->isMain && camera->IsEnabled() && camera->Owner().IsActive()) return camera;
    return nullptr;
}

Snapshot<Camera*> Camera::All() {
    return Snapshot<Camera*>(PerRun<Cameras>().oldestFirst);
}

PixelSize Camera::SizeInPixels() const {
    return target ? target.Size() : Screen::Size();
}

float Camera::Aspect() const {
    if (fixedAspect) return *fixedAspect;
    const Vec2 pixels = ToVec2(target.Size());
    return target ? pixels.x / pixels.y : Screen::Aspect();
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    // Undoes the camera's rotation first, as the view's size is measured along its own axes. In a
    // view 400 wide, a point 100 to the right lands at 0.5 + 100 / 400 = 0.75.
    const Vec2 offset = (point - Position()).Rotated(-Owner().Rotation());
    const Vec2 size = ViewSize();
    return VIEWPORT_CENTER + Vec2{offset.x / size.x, offset.y / size.y};
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
    // The inverse of `WorldToViewport`, so the steps run backwards: scale, rotate, then move.
    return Position() + ((point - VIEWPORT_CENTER) * ViewSize()).Rotated(Owner().Rotation());
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return WorldToViewport(point) * ToVec2(SizeInPixels());
}

void Camera::Render() const {
    Graphics::DrawToTarget(*this);
}

ScreenPass Camera::Effects() const {
    ScreenPass pass;
    // The order counts for washes, each of which covers those before it.
    for (const CameraEffect* effect : Owner().GetAll<CameraEffect>())
        if (effect->IsEnabled()) effect->AddTo(pass);
    return pass;
}

}  // namespace skarvel
