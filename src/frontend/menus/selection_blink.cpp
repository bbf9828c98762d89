#include "frontend/menus/selection_blink.h"

#include "engine/tween/tweens.h"

namespace skarvel {
namespace {

constexpr Vec2 SQUASHED_SCALE{1.2f, 0.2f};
constexpr float SQUASH_SECONDS = 0.05f;

}  // namespace

Tween BlinkSelection(const Component& owner, Object& label) {
    // A blink begun half way through another would take the squashed shape for the label's own.
    Tweens::Complete(label);
    return owner.Animate(label).Scale(SQUASHED_SCALE, SQUASH_SECONDS).Loops(2, LoopType::YOYO);
}

}  // namespace skarvel
