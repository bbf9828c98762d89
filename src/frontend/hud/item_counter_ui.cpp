/*
 * Reads the count one frame after each inventory message, and once from the first frame, and
 * redraws it only when the number differs.
 */
#include "frontend/hud/item_counter_ui.h"

#include "core/bus/messenger.h"
#include "levels/flow/level_start.h"
#include "objects/inventory/inventory.h"

namespace skarvel {

void ItemCounterUI::Describe(Schema<ItemCounterUI>& schema) {
    schema.Field("m_ID", &ItemCounterUI::m_ID)
        .Field("m_Counter", &ItemCounterUI::m_Counter)
        .Field("m_FilledZeros", &ItemCounterUI::m_FilledZeros)
        .Field("m_Event", &ItemCounterUI::m_Event);
}

void ItemCounterUI::OnEnable() {
    Listen<"UpdateItemCountUI">(this, &ItemCounterUI::UpdateItemCount);
}

void ItemCounterUI::OnFirstFrame() {
    if (!std::exchange(m_Setup, true)) UpdateItemCount();
}

Routine ItemCounterUI::Refresh() {
    co_await NextFrame();  // The sender may not have finished with the inventory yet.
    const int count = LevelStart::Instance()->m_Inventory->GetItemCount(m_ID);
    // The old count starts at 0, so a hero with none at the start leaves the text as it was set up
    // and raises no event.
    if (count == m_OldCount) co_return;
    m_Event.Invoke();
    m_OldCount = count;
    m_Counter->text = m_FilledZeros ? fmt::format("{:02}", count) : fmt::format("{}", count);
}

}  // namespace skarvel
