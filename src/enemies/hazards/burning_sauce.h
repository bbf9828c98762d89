#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class ParticleSystem;

/// A block that bursts into spikes when a bomb explodes beside it, and passes the burst on along its row and column.
class BurningSauce : public Component {
public:
    static void Describe(Schema<BurningSauce>& schema);

    void ExplodeResponse();
    /// A neighbour's fire arrives. Of two fires that meet, one that is under a second old wins; otherwise both go out.
    void BurningChainResponse(BurningSauce* previous);
    /// Puts its fire out.
    void BreakChain();
    void Reset();

private:
    static constexpr int CHAIN_TIME = 15;  ///< The count at which a delayed block passes its fire on.

    void OnEnable() override;
    void OnStep() override;

    void Ignite(int bombId, double startTime);
    void Burn();
    void Chain();
    void AnimateSpikes();
    void ShowSpikes(bool shown);
    Vec2 Center() const { return Position() + m_ChainStartPoint; }

    std::vector<Ref<Object>> m_SpikeObject;  ///< When the first is named "bubbles", it boils over instead.
    Ref<Animator> m_SpikeAnim;
    Ref<ParticleSystem> m_Particle;
    Ref<Object> m_DeathColliders;
    Vec2 m_ChainStartPoint;  ///< From its position to its centre.
    float m_ChainRadius = 0;
    bool m_InstantChain = false;

    int m_ChainCounter = 0;      ///< 0 when idle; counts the steps from 1 while it burns.
    int m_BombId = 0;            ///< Of the run of explosions that lit this fire.
    double m_BombSavedTime = 0;  ///< When this fire began, in whichever block.
    int m_AnimCount = 0;         ///< 0 when idle; counts the steps from 1 while the spikes show.
};

}  // namespace skarvel
