#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Midboss;

/// The gate that is seen to shut behind the hero, and to open once the boss is dead. It stops nobody.
class MidBossDoor : public Component {
public:
    static void Describe(Schema<MidBossDoor>& schema);

    void OpenCageDoor() { StartMoving(STATE::OPENING); }
    void CloseCageDoor() { StartMoving(STATE::CLOSING); }
    void Reset() { m_IsOpen ? OpenCageDoor() : CloseCageDoor(); }

private:
    enum class STATE { NONE, OPENING, CLOSING };
    static constexpr float m_CageClosedPosition = 28;
    static constexpr float m_CageOpenPosition = 90;

    void OnEnable() override;
    void OnStep() override;

    void BossCageEntered(Midboss*) { CloseCageDoor(); }
    void BossDefeated(Midboss* boss);
    void StartMoving(STATE state);
    void MoveTowards(float height, float unitsPerStep, float arrivalVolume);

    bool m_WillUnlock = true;
    bool m_IsOpen = false;  ///< After a reset.
    Ref<Object> m_Cage;
    Ref<Object> m_puffParticles;

    Ref<Midboss> m_MidBoss;
    STATE m_State = STATE::NONE;
};

/// The unseen wall that keeps hero and boss in. Only one to the right of its parent opens again after the fight.
class MidBossWall : public Component {
public:
    static void Describe(Schema<MidBossWall>& schema);

    void Reset() { SetSolid(false); }

private:
    void OnEnable() override;

    void BossCageEntered(Midboss*) { SetSolid(true); }
    void BossDefeated(Midboss*);
    void SetSolid(bool solid);
};

}  // namespace skarvel
