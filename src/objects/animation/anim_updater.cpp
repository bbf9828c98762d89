/*
 * Advances a fractional frame number by the clock and shows the frame that it falls in. `Select`
 * looks an animation up and sets `anim`, `animName` and `frameTotal` together, so the three agree;
 * `OnFrame` does nothing until that has succeeded once.
 */
#include "objects/animation/anim_updater.h"

#include "core/assets/misc_assets.h"
#include "engine/base/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace skarvel {

void AnimUpdater::Describe(Schema<AnimUpdater>& schema) {
    schema.Field("spriteRenderer", &AnimUpdater::spriteRenderer)
        .Field("animName", &AnimUpdater::animName)
        .Field("speed", &AnimUpdater::speed)
        .Field("looped", &AnimUpdater::looped)
        .Field("playing", &AnimUpdater::playing)
        .Field("frame", &AnimUpdater::frame)
        .Method("Play", &AnimUpdater::Play)
        .MethodWith<std::string_view>("Play", &AnimUpdater::Play)
        .MethodWith<std::string_view>("PlayNoReset", &AnimUpdater::PlayNoReset)
        .Method("Stop", &AnimUpdater::Stop);
}

void AnimUpdater::Play(std::string_view name) {
    if (Select(name)) Play();
}

void AnimUpdater::Play() {
    playing = true;
    frame = 0;
}

void AnimUpdater::PlayNoReset(std::string_view name) {
    // Asking for the current animation again leaves its progress alone, so this can be called
    // repeatedly.
    if (name != animName) Play(name);
}

void AnimUpdater::Stop() {
    playing = false;
    frame = 0;
    // `Stop` may come before the first frame has selected anything, so it looks the animation up
    // itself.
    if (anim || Select(animName)) Show();
}

void AnimUpdater::OnCreate() {
    if (!spriteRenderer) spriteRenderer = Get<SpriteRenderer>();
}

void AnimUpdater::OnFrame() {
    if (!playing || !anim) return;
    frame += speed * Clock::Delta() * static_cast<float>(anim->m_FrameRate);
    // Going backwards does not pass through `ReachEnd`: below zero the total is added, so -0.5 of
    // 8 frames becomes 7.5.
    if (frame >= frameTotal) ReachEnd();
    while (frame < 0) frame += frameTotal;
    Show();
}

bool AnimUpdater::Select(std::string_view name) {
    const Anim* named = MiscAssets::Get().GetAnim(name);
    if (!named) return false;
    anim = named;
    animName = named->name;
    frameTotal = static_cast<float>(named->m_Frames.size());
    return true;
}

void AnimUpdater::ReachEnd() {
    playing = looped;
    // With 8 frames, 8.5 wraps to 0.5 when looped, which keeps the overshoot; otherwise the last
    // frame, 7, stays.
    frame = looped ? std::fmod(frame, frameTotal) : frameTotal - 1;
    // Comes last because a segue overrides both lines above: `Play` sets `playing` again and
    // starts from frame 0, even after an animation that is not looped.
    if (!anim->segue.empty()) Play(anim->segue);
}

void AnimUpdater::Show() const {
    // Wrapping a tiny negative frame can round up to the total itself.
    spriteRenderer->sprite = anim->m_Frames[static_cast<size_t>(std::min(frame, frameTotal - 1))];
}

}  // namespace skarvel
