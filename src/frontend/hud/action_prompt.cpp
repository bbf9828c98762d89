/*
 * Polls the input each frame and fires the event once, even if button and mouse go down together.
 */
#include "frontend/hud/action_prompt.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"

namespace skarvel {

void ActionPrompt::Describe(Schema<ActionPrompt>& schema) {
    schema.Field("m_Event", &ActionPrompt::m_Event);
}

void ActionPrompt::OnFrame() {
    if (Input::Pressed("Action") || Input::MousePressed()) m_Event.Invoke();
}

}  // namespace skarvel
