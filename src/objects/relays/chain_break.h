#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

/// A link in a chain reaction: a blast or a neighbour arms it, and after a delay it sets off everything around it.
class ChainBreak : public Component {
public:
    static void Describe(Schema<ChainBreak>& schema);

    void ExplodeResponse(Vec2 origin);
    void ChainResponse(Vec2 offset);
    /// Passes the chain on, once until it is reset.
    void Chain();
    Snapshot<Collider*> ChainCast() const;
    void Reset();

private:
    void OnEnable() override { Reset(); }
    void OnStep() override;

    void Arm();
    Vec2 Center() const { return Position() + m_ChainStartPoint; }

    float m_ChainRadius = 0;
    float m_ChainDelay = 0;  ///< Seconds.
    Vec2 m_ChainStartPoint;
    bool m_DoNotChain = false;  ///< Only a blast arms it.
    Event m_ChainBeginEvent;
    Event m_ChainEvent;

    float m_ChainCount = 0;
    bool m_ChainedBegin = false;
    bool m_Chained = false;
};

}  // namespace skarvel
