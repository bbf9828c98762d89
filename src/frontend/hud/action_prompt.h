#pragma once

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

/// "Press to go on": fires its event on the action button, a click or a tap anywhere.
class ActionPrompt : public Component {
public:
    static void Describe(Schema<ActionPrompt>& schema);

private:
    void OnFrame() override;

    Event m_Event;
};

}  // namespace skarvel
