/*
 * Lays four borders round a room and fades a black image over the view. SetLevel sizes and places
 * the borders from the room's collider, while Fade runs a tween on fadeCurrent and copies it into
 * the image's alpha. `fading` tells whether that tween runs, so that it can be killed before
 * another begins. From the start of a fade to black until a fade to clear has finished,
 * centerTracking makes OnLateFrame keep the image over the camera.
 */
#include "player/camera/level_frame.h"

#include "core/bus/messenger.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/level.h"
#include "player/player.h"

namespace skarvel {
namespace {

constexpr const char* TWEEN_ID = "LevelFrameFade";
constexpr float BLACK_OUT_BORDER = 20;
constexpr float BLACK_OUT_DEPTH = -9;

struct TheFrame {
    Ref<LevelFrame> inst;
};

// The second image mirrors the first about the frame's centre, so one offset serves both.
void PlacePair(Image& first, Image& second, Vec2 size, Vec2 offset) {
    first.size = second.size = size;
    first.Owner().SetLocalPosition(offset);
    second.Owner().SetLocalPosition(-offset);
}

}  // namespace

void LevelFrame::Describe(Schema<LevelFrame>& schema) {
    schema.NeedsChild<Image>("blackOut")
        .Field("top", &LevelFrame::top)
        .Field("bottom", &LevelFrame::bottom)
        .Field("left", &LevelFrame::left)
        .Field("right", &LevelFrame::right)
        .Field("blackOut", &LevelFrame::blackOut)
        .Field("size", &LevelFrame::size);
}

Ref<LevelFrame> LevelFrame::Instance() {
    return PerRun<TheFrame>().inst;
}

void LevelFrame::OnCreate() {
    UpdateBlackout();
    // Hiding comes before the check for an earlier frame, so a duplicate is hidden before it
    // removes itself.
    SetHide(true);
    if (Instance()) return Remove();
    PerRun<TheFrame>().inst = this;
    Owner().KeepAcrossScenes();
}

void LevelFrame::OnLateFrame() {
    if (centerTracking) UpdateBlackout();
}

void LevelFrame::SetHide(bool hide) {
    hiding = hide;
    for (Image* image : {top, bottom, left, right, blackOut}) image->SetEnabled(!hide);
}

void LevelFrame::SetLevel(Level& room, bool fast) {
    Log::Info("<color=yellow>SET FRAME: {}</color>", room.Name());
    level = &room;
    if (hiding) SetHide(false);
    if (fast) {
        // The frame outlives its scene, and so does a fade to black whose pan will never end.
        if (std::exchange(fading, false)) Tweens::Kill(TWEEN_ID);
        blackOut->color.a = 0;
    }

    const float thickness = size / 2;
    innerBounds = room.m_Bounds->Bounds();
    outerBounds = innerBounds.Grown(thickness);
    const Vec2 inner = innerBounds.Size();
    // For a room of 320 by 180 and size = 100, the thickness is 50 and the top border's centre
    // lies at (180 + 50) / 2 = 115, so it spans 90 to 140 and starts right at the room's edge. The
    // side pair takes its height from outerBounds, to reach past the top and bottom edges.
    PlacePair(*top, *bottom, {inner.x, thickness}, {0, (inner.y + thickness) / 2});
    PlacePair(*right, *left, {thickness, outerBounds.Size().y}, {(inner.x + thickness) / 2, 0});
    SetPosition(innerBounds.Center());
    UpdateBlackout();
}

void LevelFrame::UpdateBlackout() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // A very small window has fewer pixels than it shows units.
    const Vec2 pixels = ToVec2(camera->SizeInPixels());
    // A window of 1280 by 720 pixels showing 320 by 180 units gives 1300 by 740. At 160 by 90
    // pixels the units win and give 340 by 200.
    blackOut->size = (pixels.y > camera->ViewSize().y ? pixels : camera->ViewSize()) + Vec2::ONE * BLACK_OUT_BORDER;
    blackOut->SetPosition(camera->Position());
    blackOut->Owner().SetDepth(BLACK_OUT_DEPTH);
}

std::optional<Rect> LevelFrame::FramedRoom() const {
    if (hiding || !level) return std::nullopt;
    return innerBounds;
}

void LevelFrame::Fade(float fadeTarget, float seconds) {
    blackOut->SetEnabled(true);
    if (fading) Tweens::Kill(TWEEN_ID);
    fading = true;
    if (fadeTarget == 1) centerTracking = true;
    // A fade starts from a full end and not from the present alpha, so a fade to clear that cuts
    // in half way through a fade to black begins at 1.
    fadeCurrent = fadeTarget == 1 ? 0 : 1;
    Animate(*this)
        .Value(fadeCurrent, fadeTarget, seconds)
        .Id(TWEEN_ID)
        .Stepped()
        .Unscaled()
        .OnUpdate([this] { blackOut->color.a = fadeCurrent; })
        .OnComplete([this, fadeTarget] { FinishFade(fadeTarget); });
}

void LevelFrame::FinishFade(float fadeTarget) {
    fading = false;
    // After a fade to black the image stays, and goes on following the camera, until some fade to
    // 0 completes.
    if (fadeTarget != 0) return;
    centerTracking = false;
    // Only once: a later fade back with no fall before it must not undo what the hero does then, such as riding a pipe.
    if (std::exchange(fallingPlayer, false)) Messenger<>::Announce("ResetInput");
}

void LevelFrame::FadeOut() {
    Fade(1, FADE_SPEED);
    const Ref<Player> hero = LevelStart::Instance()->Hero();
    // A hero who is going down is slowed as well, but does not count as falling, so FinishFade
    // sends no "ResetInput" for it.
    fallingPlayer = hero && !hero->m_GoingUp && !hero->m_GoingDown && !hero->m_IsGrounded;
    if (fallingPlayer || (hero && hero->m_GoingDown)) Messenger<>::Announce("SlowMovement");
}

}  // namespace skarvel
