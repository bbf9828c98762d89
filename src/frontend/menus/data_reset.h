#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// Erases the saved game on "DoDataReset", and returns to the options a moment later.
class DataReset : public Component {
public:
    void DoDataReset();

private:
    void OnEnable() override;
};

}  // namespace skarvel
