#include "engine/render/camera.h"

#include <ranges>

#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

constexpr Vec2 VIEWPORT_CENTER{0.5f, 0.5f};

struct Cameras {
    std::vector<Camera*> oldestFirst;
};

Color Over(Color premultiplied, Color color, float share) {
    const float alpha = Clamp01(color.a * share);
    return color.WithAlpha(1) * alpha + premultiplied * (1 - alpha);
}

}  // namespace

void ScreenPass::AddWash(Color color, float shareAtCenter) {
    washAtCenter = Over(washAtCenter, color, shareAtCenter);
    washAtCorners = Over(washAtCorners, color, 1);
}

void ChromaticAberration::Describe(Schema<ChromaticAberration>& schema) {
    schema.Field("strength", &ChromaticAberration::m_Strength);
}

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("halfHeight", &Camera::m_HalfHeight)
        .Field("background", &Camera::m_Background)
        .Field("main", &Camera::m_Main)
        .Field("target", &Camera::m_Target);
}

void Camera::OnCreate() {
    PerRun<Cameras>().oldestFirst.push_back(this);
}

void Camera::OnDestroy() {
    std::erase(PerRun<Cameras>().oldestFirst, this);
}

Ref<Camera> Camera::Main() {
    for (Camera* camera : std::views::reverse(PerRun<Cameras>().oldestFirst))
        if (camera->m_Main && camera->IsEnabled() && camera->Owner().IsActive()) return camera;
    return nullptr;
}

Snapshot<Camera*> Camera::All() {
    return Snapshot<Camera*>(PerRun<Cameras>().oldestFirst);
}

PixelSize Camera::SizeInPixels() const {
    return m_Target ? m_Target.Size() : Screen::Size();
}

float Camera::Aspect() const {
    if (m_Aspect) return *m_Aspect;
    const Vec2 target = ToVec2(m_Target.Size());
    return m_Target ? target.x / target.y : Screen::Aspect();
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    const Vec2 offset = (point - Position()).Rotated(-Owner().Rotation());
    const Vec2 size = ViewSize();
    return VIEWPORT_CENTER + Vec2{offset.x / size.x, offset.y / size.y};
}

Vec2 Camera::ViewportToWorld(Vec2 point) const {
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
    for (const CameraEffect* effect : Owner().GetAll<CameraEffect>())
        if (effect->IsEnabled()) effect->AddTo(pass);
    return pass;
}

}  // namespace skarvel
