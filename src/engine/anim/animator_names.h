#pragma once

#include "engine/anim/state_name.h"
#include "engine/data/code_names.h"

namespace skarvel {

// An animator's states and parameters as code names them: each declared once as a constant at namespace scope, and
// checked as the game starts against the controllers of data/animators. Code cannot know which controller data gives
// an animator, so a name passes when some controller has it.

class AnimatorState : public CodeName {
public:
    explicit AnimatorState(const char* text);

    operator StateName() const { return m_State; }

private:
    StateName m_State;
};

class AnimatorParameter : public CodeName {
public:
    explicit AnimatorParameter(const char* text);
};

}  // namespace skarvel
