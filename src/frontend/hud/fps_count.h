#pragma once

#include <chrono>

#include "engine/scene/component.h"

namespace skarvel {

/// For developers: prints the version and the time that a frame takes.
class FPSCount : public Component {
public:
    static void Describe(Schema<FPSCount>& schema);

private:
    void OnEnable() override;
    void OnFrame() override;

    float m_VersionNumber = 0;

    float deltaTime = 0;  ///< Smoothed seconds.
    /// By the wall: the game's own clock makes every frame alike. No rule depends on it.
    std::chrono::steady_clock::time_point m_LastFrame;
};

}  // namespace skarvel
