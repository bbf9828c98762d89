#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

namespace skarvel {

class Animator;
class Bomb;
class CheckpointText;
class ParticleSystem;
class SpawnOnce;
class SpriteRenderer;
class Teleporter;
class Text;

/// The heart idol of the checkpoint room. Fed a bomb, it sells one more elixir bottle for green gems, once a visit.
class Checkpoint : public Component {
public:
    static void Describe(Schema<Checkpoint>& schema);

    /// Swallows the bomb, and then asks for the upgrade.
    void StartCheckpointUnlock(Object& keyBomb);
    void AttemptUpgrade();
    /// Shows the banner of the group ahead, if it has one.
    void StartLevelMsg();

    Ref<Object> m_EnvironmentObj;  ///< Scenery, shown only while the hero is here.

private:
    // checkpoint.cpp
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnOverlapBegin(Collider& other) override;
    void OnOverlapEnd(Collider& other) override;
    void ResetCheckpoint(int cost);
    void PlayRoomMusic();
    void SetLit(bool lit);
    void Say(const std::string& text);
    /// A sequence that leaving for the title screen ends.
    Tween IdolSequence();
    void EndSequences();

    // checkpoint_offering.cpp
    void Swallow(Bomb& bomb);
    void Remark(std::string_view family, int total);
    void UpgradeSuccessful();
    void DrawGemIn();
    void Awaken();
    void GiveHeart();
    Object* SpawnTrail() const;
    void CancelUnlock();

    Ref<Teleporter> m_INTeleporter;
    Ref<Teleporter> m_OUTTeleporter;
    Ref<Animator> m_InTeleporterAnim;
    Ref<CheckpointText> m_Text;
    Ref<Text> m_CostUI;

    Vec2 m_BombTweenTarget;  ///< From the idol's position, like the next.
    Vec2 m_HeartBreakOffset;
    Ref<Animator> m_BombSuckUpAnim;
    Ref<Animator> m_CentralHeart;
    Ref<SpriteRenderer> m_DrawParticles;  ///< Shown while the idol waits.

    // What an upgrade sets off.
    std::vector<Ref<ParticleSystem>> m_ImpactSystems;
    Ref<Animator> m_LitOverlayL;
    Ref<Animator> m_LitOverlayR;
    Ref<SpriteRenderer> m_LitOverlayLRenderer;
    Ref<SpriteRenderer> m_LitOverlayRRenderer;
    Ref<SpriteRenderer> m_DimOverlayL;
    Ref<SpriteRenderer> m_DimOverlayR;
    Ref<SpawnOnce> m_TrailSpawner;
    Template m_GemTrailPrefab;
    Template m_HeartTrailPrefab;

    int m_RewardMsgTotal = 1;
    int m_RejectMsgTotal = 1;
    bool m_Active = false;  ///< A ceremony is running, or the upgrade of this visit has been granted.
    bool m_PlayerOver = false;
};

}  // namespace skarvel
