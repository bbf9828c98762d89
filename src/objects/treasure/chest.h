#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class SpawnOnce;
class SpriteRenderer;
class TileData;

/// A chest of green gems. They are the hero's the moment it opens; the burst that follows is for show.
class Chest : public Component {
public:
    static constexpr int GEM_COUNT = 5;

    static void Describe(Schema<Chest>& schema);

    bool CheckIfCollected() const;
    void ChestOpened();
    /// Shows it open or closed, as the inventory has it.
    void Reset();
    bool Collected() const { return m_Collected; }

private:
    static constexpr std::string_view m_ID = "Chest";

    void OnCreate() override;
    void OnFirstFrame() override;

    Sprite m_OpenedSprite;
    Sprite m_ClosedSprite;
    Ref<SpriteRenderer> m_SpriteRenderer;
    Ref<Collider> m_Collider;
    Ref<Animator> m_Anim;
    Ref<SpawnOnce> m_ChestGet;
    Ref<TileData> m_LocalTileData;
    bool m_Collected = false;
};

}  // namespace skarvel
