/*
 * Keeps a row of bottle icons in step with the game's counts. Refresh() reads how many bottles
 * there are and how many are still full, and Show() adds the icons that are missing and picks an
 * animation for each. Icons are added but not taken away, and an icon's index in m_Icons is also
 * its place in the row.
 */
#include "frontend/hud/elixir_icon.h"

#include "core/bus/messenger.h"
#include "engine/anim/animator_names.h"
#include "engine/scene/missing.h"
#include "levels/flow/level_start.h"

namespace skarvel {
namespace {

const AnimatorState HEART_FULL_ANIM{"Base Layer.HeartFull"};
const AnimatorState HEART_USE_ANIM{"Base Layer.HeartUse"};
const AnimatorState HEART_EMPTY_ANIM{"Base Layer.HeartEmpty"};
const AnimatorState HEART_APPEAR_ANIM{"Base Layer.HeartAppear"};

}  // namespace

void ElixirIcon::Describe(Schema<ElixirIcon>& schema) {
    schema.Field("m_ElixirIconPrefab", &ElixirIcon::m_ElixirIconPrefab).Field("m_Space", &ElixirIcon::m_Space);
}

void ElixirIcon::OnEnable() {
    Listen<"UpdateItemCountUI">(this, &ElixirIcon::UpdateItemCount);
}

Routine ElixirIcon::Refresh() {
    // Lets the current frame finish first, so that changes made to the counts during it are
    // included.
    co_await NextFrame();
    const LevelStart& game = *LevelStart::Instance();
    Show(game.m_ElixirBottles, game.m_ElixirBottles - game.m_BottlesUsed);
}

void ElixirIcon::Show(int bottles, int full) {
    // Entries without an animator count too, as AddIcon() stores them all the same; this keeps
    // indices and places matched.
    const int missing = bottles - static_cast<int>(m_Icons.size());
    if (missing <= 0) {
        for (int index = 0; index < bottles; ++index)
            if (m_Icons[index]) m_Icons[index]->Play(index < full ? HEART_FULL_ANIM : HEART_EMPTY_ANIM);
    } else if (missing == 1) {
        // One more bottle than before: it appears, unless none is full, when it plays as just
        // drunk.
        if (Animator* bottle = AddIcon()) bottle->Play(full == 0 ? HEART_USE_ANIM : HEART_APPEAR_ANIM);
    } else {
        // The rack is new, after a reload: the first empty bottle is the one that has just been drunk.
        for (int index = 0; index < missing; ++index) {
            Animator* bottle = AddIcon();
            // With three bottles and one full, the row plays full, use, empty.
            if (bottle)
                bottle->Play(index < full ? HEART_FULL_ANIM : index == full ? HEART_USE_ANIM : HEART_EMPTY_ANIM);
        }
    }
}

Animator* ElixirIcon::AddIcon() {
    Object& icon = m_ElixirIconPrefab.Instantiate(&Owner());
    // Uses the size before the new entry is added, so the first icon sits at 0 and the third at
    // twice m_Space.
    icon.SetLocalPosition({m_Space * m_Icons.size(), 0});
    icon.SetLocalScale(Vec2::ONE);
    return Found(m_Icons.emplace_back(icon.Get<Animator>()), *this, "an animator on each bottle");
}

}  // namespace skarvel
