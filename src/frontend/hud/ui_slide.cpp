/*
 * Moves the panel between a raised and a lowered place and fades its parts with it. `SlideIn` and
 * `SlideOut` start the tweens, while `OnFrame` counts down the time for which the panel stays
 * lowered and then raises it. Both slides call `SetUp` first, so they may come before the object's
 * own creation call.
 */
#include "frontend/hud/ui_slide.h"

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "levels/flow/level_start.h"

namespace skarvel {
namespace {

constexpr float USUAL_VIEW_HEIGHT = 213;

}  // namespace

void UISlide::Describe(Schema<UISlide>& schema) {
    schema.Field("m_LoweredTime", &UISlide::m_LoweredTime)
        .Field("m_LowerTweenLen", &UISlide::m_LowerTweenLen)
        .Field("m_LowerTarget", &UISlide::m_LowerTarget)
        .Field("m_RaiseTweenLen", &UISlide::m_RaiseTweenLen)
        .Field("m_Images", &UISlide::m_Images)
        .Field("m_Texts", &UISlide::m_Texts)
        .Method("SlideIn", &UISlide::SlideIn)
        .Method("SlideInAndHold", &UISlide::SlideInAndHold)
        .Method("SlideOut", &UISlide::SlideOut);
}

void UISlide::SetUp() {
    // The flag is set before the work, since `SlideInAndHold` below comes back here through
    // `SlideIn`.
    if (std::exchange(m_IsSetup, true)) return;
    m_StartPos = Owner().LocalPosition();
    FitToView();
    m_Clock = m_LoweredTime;
    for (Renderer* part : Parts()) part->color.a = 0;
    if (LevelStart::Instance()->m_InCheckpoint) SlideInAndHold();
}

void UISlide::FitToView() {
    const Ref<Camera> camera = Camera::Main();
    const float lift = camera ? std::max(camera->ViewSize().y - USUAL_VIEW_HEIGHT, 0.0f) / 2 : m_Lift;
    if (lift == m_Lift) return;
    // Only the difference is applied, so repeated calls do not add up. A view 253 high lifts both
    // places by (253 - 213) / 2 = 20; going back to 213 takes the 20 off again.
    const Vec2 change{0, lift - m_Lift};
    m_Lift = lift;
    m_StartPos += change;
    m_LowerTarget += change;
    // A running move still heads for the old place, so it is stopped and the panel is put straight
    // at its end.
    Tweens::Kill(Owner());
    Owner().SetLocalPosition(m_Down ? m_LowerTarget : m_StartPos);
}

void UISlide::OnFrame() {
    FitToView();
    const LevelStart& game = *LevelStart::Instance();
    if (!m_Down || m_Hold || game.m_IsPaused || game.m_InCheckpoint) return;
    m_Clock -= Clock::Delta();
    if (m_Clock <= 0) SlideOut();
}

void UISlide::SlideIn() {
    SetUp();
    m_Hold = false;
    m_Clock = m_LoweredTime;
    if (std::exchange(m_Down, true)) return;
    KillTweens();
    Animate(Owner()).MoveLocal(m_LowerTarget, m_LowerTweenLen).Easing(Ease::OUT_BACK).Unscaled();
    FadeTo(1, 2 * m_LowerTweenLen);
}

void UISlide::SlideInAndHold() {
    SlideIn();
    // Set last, because `SlideIn` clears it.
    m_Hold = true;
}

void UISlide::SlideOut() {
    SetUp();
    m_Down = m_Hold = false;
    m_Clock = m_LoweredTime;
    KillTweens();
    Animate(Owner()).MoveLocal(m_StartPos, m_RaiseTweenLen).Unscaled();
    FadeTo(0, m_RaiseTweenLen / 2);
}

void UISlide::KillTweens() {
    Tweens::Kill(Owner());
    for (const Renderer* part : Parts()) Tweens::Kill(*part);
}

void UISlide::FadeTo(float alpha, float seconds) {
    for (Renderer* part : Parts()) Animate(*part).Fade(alpha, seconds).Unscaled();
}

Snapshot<Renderer*> UISlide::Parts() const {
    Snapshot<Renderer*> parts;
    for (SpriteRenderer* image : m_Images) parts.Add(image);
    for (Text* text : m_Texts) parts.Add(text);
    return parts;
}

}  // namespace skarvel
