#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Collectible;
class SpriteRenderer;

/// A gem inside something breakable. A room reset mends the shell; this decides whether the gem is back in it.
class BreakableGem : public Component {
public:
    static void Describe(Schema<BreakableGem>& schema);

    void ResetOnLeave();
    void ResetOnDeath();

private:
    void OnCreate() override;

    Ref<SpriteRenderer> m_GemSprite;
    Ref<Collectible> m_Collectible;
};

/// A gem set in scenery. It offers data the same two moments, and needs nothing done at either.
class EmbeddedGem : public Component {
public:
    static void Describe(Schema<EmbeddedGem>& schema);

    void LeftArea() {}
    void Dead() {}
};

}  // namespace skarvel
