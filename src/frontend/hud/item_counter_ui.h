#pragma once

#include <string>

#include "engine/scene/event.h"
#include "engine/text/text.h"

namespace skarvel {

/// Shows how many of one item the hero holds.
class ItemCounterUI : public Component {
public:
    static void Describe(Schema<ItemCounterUI>& schema);

private:
    void OnEnable() override;
    void OnFirstFrame() override;

    void UpdateItemCount() { Start(Refresh()); }
    Routine Refresh();

    std::string m_ID;
    Ref<Text> m_Counter;
    bool m_FilledZeros = false;  ///< Shows 7 as "07".
    Event m_Event;               ///< The count has changed.

    bool m_Setup = false;
    int m_OldCount = 0;
};

}  // namespace skarvel
