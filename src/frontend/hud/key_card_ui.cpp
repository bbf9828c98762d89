/*
 * Answers each inventory message by reading the number of key cards a frame later, passing it to
 * the animator after a short delay, and playing the swipe if it has fallen.
 */
#include "frontend/hud/key_card_ui.h"

#include "core/bus/messenger.h"
#include "engine/anim/animator_names.h"
#include "levels/flow/level_start.h"
#include "objects/inventory/inventory.h"

namespace skarvel {
namespace {

const AnimatorState CARD_SWIPE_OVERLAY_ANIM{"Base Layer.CardSwipeOverlay"};
const AnimatorParameter CARD_COUNT_PARAM{"CardCount"};
constexpr float COUNT_DELAY_SECONDS = 0.25f;
constexpr float SECONDS_PER_USED_CARD = 0.2f;

}  // namespace

void KeyCardUI::Describe(Schema<KeyCardUI>& schema) {
    schema.Field("m_SwipeAnim", &KeyCardUI::m_SwipeAnim);
}

void KeyCardUI::OnEnable() {
    Listen<"UpdateItemCountUI">(this, &KeyCardUI::UpdateItemCount);
}

Routine KeyCardUI::Refresh() {
    co_await NextFrame();
    const int count = LevelStart::Instance()->m_Inventory->GetItemCount(LevelStart::KEY_CARD);
    co_await RealSeconds(COUNT_DELAY_SECONDS);
    m_Anim->SetInteger(CARD_COUNT_PARAM, count);
    if (count < m_OldCount) {
        // Leaves 0.2 seconds for each card used, so going from 3 cards to 1 waits 0.4 seconds
        // before the swipe.
        co_await RealSeconds((m_OldCount - count) * SECONDS_PER_USED_CARD);
        m_SwipeAnim->Play(CARD_SWIPE_OVERLAY_ANIM);
    }
    m_OldCount = count;
}

}  // namespace skarvel
