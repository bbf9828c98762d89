#pragma once

#include <optional>
#include <string>

#include "core/bus/data_events.h"
#include "engine/scene/component.h"

namespace skarvel {

class Menu;

/// Works the `Menu` on its object by keys, gamepad, mouse and finger while that page has control. The pointer finds an
/// item by the buttons at and below it.
class MenuInput : public Component {
public:
    static void Describe(Schema<MenuInput>& schema);

    void GoBack();

private:
    void OnFrame() override;

    void FollowPointer(Menu& menu);
    void FollowKeys(Menu& menu);

    SentEvent m_BackEvent;
    std::optional<int> m_PressedItem;
};

}  // namespace skarvel
