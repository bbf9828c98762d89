#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace skarvel {

class SpriteRenderer;

// What keeps identical tiles and effects from looking alike.

/// Turns its object by a random number of right angles.
class RandomRot : public Component {
public:
    static void Describe(Schema<RandomRot>& schema);

private:
    void OnEnable() override { m_Setup = m_Setup && !m_ResetOnEnable; }
    void OnFrame() override;

    bool m_ResetOnEnable = false;
    bool m_Setup = false;
};

/// Shows one of some sprites whenever it is enabled.
class RandomSprite : public Component {
public:
    static void Describe(Schema<RandomSprite>& schema);

private:
    void OnEnable() override;

    std::vector<Sprite> sprites;
    Ref<SpriteRenderer> spriteRenderer;
};

/// Tosses a coin for each of the chosen flips whenever it is enabled.
class RandomSpriteFlip : public Component {
public:
    static void Describe(Schema<RandomSpriteFlip>& schema);

private:
    void OnEnable() override;

    bool flipX = false;
    bool flipY = false;
};

}  // namespace skarvel
