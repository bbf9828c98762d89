#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// Muffles all that is heard while it is enabled. It belongs on the main camera; of several, the newest counts.
class LowPassFilter : public Component {
public:
    static constexpr float OPEN_HZ = 20000;  ///< From here up nothing is filtered.

    static void Describe(Schema<LowPassFilter>& schema);
    /// The filter that is heard, or null.
    static Ref<LowPassFilter> Current();

    float cutoffHz = OPEN_HZ;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace skarvel
