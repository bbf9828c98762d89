#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

/// Remembers which components at and below its object were enabled at first, and can switch them back.
class ActivityReset : public Component {
public:
    static void Describe(Schema<ActivityReset>& schema);

    void ResetComponentActivity();

private:
    void OnCreate() override;

    Event m_InactiveVariables;  ///< Restores what the switches do not cover.
    std::vector<std::pair<Ref<Component>, bool>> m_AllComponents;
};

}  // namespace skarvel
