#include "objects/pipes/pipe_end.h"

#include "core/bus/messenger.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/render/sprite_renderer.h"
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
    return *LevelStart::Instance()->Hero();
}

Tween PipeEnd::TakeIn(Object& traveller) const {
    RequestSound(sounds::PIPE_IN);
    return Animate(traveller).Move(SnapPoint(), SNAP_SECONDS);
}

void PipeEnd::LightUp(Sprite lit, Vec2 bulgeDirection) {
    m_PipeBulgeObject->Get<ConstantMovement>()->m_Direction = bulgeDirection;
    Show(lit, true);
}

void PipeEnd::OnCreate() {
    m_DefaultSprite = Get<SpriteRenderer>()->sprite;
    m_PipeBulgeObject = &m_PipeBulgePrefab.Instantiate(&Owner());
    TurnOffLight();
}

void PipeEnd::OnEnable() {
    Listen<"ResetInput">(this, &PipeEnd::TurnOffLight);
}

void PipeEnd::Show(Sprite sprite, bool bulging) {
    Get<SpriteRenderer>()->sprite = sprite;
    m_PipeBulgeObject->SetLocalPosition(Vec2::ZERO);
    m_PipeBulgeObject->SetActive(bulging);
    m_PipeBulgeObject->Get<ConstantMovement>()->m_PlayOnAwake = bulging;
}

}  // namespace skarvel
