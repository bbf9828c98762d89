#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skarvel {

/// Throws a fan of pooled debris. Angles are degrees, with 90 straight up.
class DebrisArc : public Component {
public:
    struct DebrisList {
        static void Describe(Schema<DebrisList>& schema);

        std::vector<Template> m_Debris;
        int m_SpawnCount = 0;
    };

    static void Describe(Schema<DebrisArc>& schema);

    void Explode() { Explode(Position()); }
    void Explode(Vec2 position);

    std::vector<DebrisList> m_DebrisTypes;
    float m_ExplodeForce = 0;  ///< Units a second.
    float m_ForceVariance = 0;
    float m_ExplodeArc = 0;
    float m_OffsetAngle = 90;
    float m_Variance = 0;
    bool m_Randomised = true;

private:
    void Throw(const DebrisList& list, int piece, Vec2 position) const;
};

}  // namespace skarvel
