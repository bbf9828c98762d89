#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// A zone in which the hero cannot lay bombs: what a box meets as it sweeps a little way up.
class BlockingMagic : public Component {
public:
    static void Describe(Schema<BlockingMagic>& schema);

private:
    void OnFrame() override;

    Vec2 m_CastSize;
    Vec2 m_Offest;
};

}  // namespace skarvel
