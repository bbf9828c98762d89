/*
 * Runs the light and the bulge of a pipe's mouth, and the pull on whoever enters. LightUp and
 * TurnOffLight both go through Show, which keeps the sprite, the bulge's activity and its movement
 * in step.
 */
#include "objects/pipes/pipe_end.h"

#include "core/bus/messenger.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "levels/flow/level_start.h"
#include "objects/motion/constant_motion.h"
#include "player/player.h"

namespace skarvel {
namespace {

constexpr float SNAP_SECONDS = 0.2f;

}  // namespace

void PipeEnd::TurnOffLight() {
    Show(m_DefaultSprite, false);
}

Player& PipeEnd::Hero() {
    // A level start with a hero must exist by now, as neither is tested.
    return *LevelStart::Instance()->Hero();
}

Tween PipeEnd::TakeIn(Object& traveller) const {
    RequestSound(sounds::PIPE_IN);
    return Animate(traveller).Move(SnapPoint(), SNAP_SECONDS);
}

void PipeEnd::LightUp(Sprite lit, Vec2 bulgeDirection) {
    if (ConstantMovement* bulge = Bulge()) bulge->m_Direction = bulgeDirection;
    Show(lit, true);
}

ConstantMovement* PipeEnd::Bulge() const {
    return Found(m_PipeBulgeObject->Get<ConstantMovement>(), *this, "a bulge that moves");
}

void PipeEnd::OnCreate() {
    m_DefaultSprite = Part<SpriteRenderer>().sprite;
    m_PipeBulgeObject = &m_PipeBulgePrefab.Instantiate(&Owner());
    // Comes last, since it needs both the stored sprite and the bulge.
    TurnOffLight();
}

void PipeEnd::OnEnable() {
    // Either mouth broadcasts this after letting the hero out, so the mouth that took the hero in
    // goes dark too.
    Listen<"ResetInput">(this, &PipeEnd::TurnOffLight);
}

void PipeEnd::Show(Sprite sprite, bool bulging) {
    Part<SpriteRenderer>().sprite = sprite;
    // Each bulge starts from the mouth again, wherever the last one got to.
    m_PipeBulgeObject->SetLocalPosition(Vec2::ZERO);
    m_PipeBulgeObject->SetActive(bulging);
    if (ConstantMovement* bulge = Bulge()) bulge->m_PlayOnAwake = bulging;
}

}  // namespace skarvel
