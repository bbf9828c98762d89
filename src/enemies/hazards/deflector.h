#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

/// Turns a rolling bomb or barrel by a right angle.
class Deflector : public Component {
public:
    /// The corner of its cell that it fills: left or right, then down or up.
    enum class e_Angle { LD, LU, RD, RU };

    static void Describe(Schema<Deflector>& schema);

private:
    void OnOverlapBegin(Collider& other) override;

    e_Angle m_CurrentAngle = e_Angle::LD;
    LayerMask m_ThingsToDeflect;
    Event m_OnHit;
};

constexpr auto EnumNames(Deflector::e_Angle) {
    return std::array{"LD", "LU", "RD", "RU"};
}

}  // namespace skarvel
