/*
 * Varies an object's look at random: its angle at a frame, its sprite and its flips at enabling.
 */
#include "objects/looks/variety.h"

#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace skarvel {

void RandomRot::Describe(Schema<RandomRot>& schema) {
    schema.Field("m_ResetOnEnable", &RandomRot::m_ResetOnEnable);
}

void RandomRot::OnFrame() {
    constexpr int MOST_RIGHT_ANGLES = 4;
    // The exchange raises the flag and returns its old value, so later frames do nothing until
    // OnEnable clears it, which takes m_ResetOnEnable.
    if (!std::exchange(m_Setup, true))
        Owner().SetLocalRotation(90 * static_cast<float>(Random::Int(0, MOST_RIGHT_ANGLES + 1)));
}

void RandomSprite::Describe(Schema<RandomSprite>& schema) {
    schema.Field("sprites", &RandomSprite::sprites).Field("spriteRenderer", &RandomSprite::spriteRenderer);
}

void RandomSprite::OnEnable() {
    // The upper bound must be exclusive, since size() is no valid index. An empty list keeps the
    // present sprite.
    if (!sprites.empty()) spriteRenderer->sprite = sprites[Random::Int(0, static_cast<int>(sprites.size()))];
}

void RandomSpriteFlip::Describe(Schema<RandomSpriteFlip>& schema) {
    schema.Needs<SpriteRenderer>().Field("flipX", &RandomSpriteFlip::flipX).Field("flipY", &RandomSpriteFlip::flipY);
}

void RandomSpriteFlip::OnEnable() {
    SpriteRenderer& rend = Part<SpriteRenderer>();
    // A flip that is not chosen stays as the renderer has it.
    if (flipX) rend.flipX = Random::Int(0, 2) == 1;
    if (flipY) rend.flipY = Random::Int(0, 2) == 1;
}

}  // namespace skarvel
