#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace skarvel {

/// Lets a bound event move its object by a fixed amount.
class OffsetPositioning : public Component {
public:
    static void Describe(Schema<OffsetPositioning>& schema) {
        schema.Field("m_OffsetX", &OffsetPositioning::m_OffsetX)
            .Field("m_OffsetY", &OffsetPositioning::m_OffsetY)
            .Method("MoveByOffset", &OffsetPositioning::MoveByOffset);
    }

    void MoveByOffset() { SetPosition(Position() + Vec2{m_OffsetX, m_OffsetY}); }

private:
    float m_OffsetX = 0;
    float m_OffsetY = 0;
};

}  // namespace skarvel
