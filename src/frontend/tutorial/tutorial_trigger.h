#pragma once

#include <array>

#include "engine/scene/component.h"

namespace skarvel {

/// A tile that asks for its hint when its room becomes the current one.
class TutorialTrigger : public Component {
public:
    enum class TYPE { NONE, MOVE, BUTTON, KICK };
    friend constexpr auto EnumNames(TYPE) { return std::array{"NONE", "MOVE", "BUTTON", "KICK"}; }

    static void Describe(Schema<TutorialTrigger>& schema);

    /// Lets the hint be shown again in this stay.
    void Reset();
    /// Asks for this hint alone, unless it has been seen or its room is not the current one.
    void Trigger();

private:
    void OnEnable() override;

    void MarkSeen();
    void Forget() { m_HasSeen = false; }
    bool IsInCurrentRoom() const;
    bool HoldsHero() const;

    TYPE type = TYPE::NONE;
    bool m_HasSeen = false;
};

}  // namespace skarvel
