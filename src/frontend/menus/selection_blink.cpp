#include "frontend/menus/selection_blink.h"

#include "engine/tween/tweens.h"

namespace skarvel {
namespace {

constexpr Vec2 SQUASHED{1.2f, 0.2f};
constexpr float SQUASH_SECONDS = 0.05f;

}  // namespace

Tween BlinkSelection(const Component& owner, Object& label) {
    // A blink that began in the middle of another would spring back to a squashed label.
    Tweens::Kill(label);
    label.SetLocalScale(Vec2::ONE);
    return owner.Animate(label).Scale(SQUASHED, SQUASH_SECONDS).Loops(2, LoopType::YOYO);
}

}  // namespace skarvel
