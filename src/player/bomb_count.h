#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// A developer's overlay that compares the presses read with the attempts to lay, to show up lost input.
class BombCount : public Component {
public:
    static void Button();
    static void Bomb();
    static void ResetCount();

private:
    void OnLateFrame() override;
};

}  // namespace skarvel
