/*
 * Measures the real time between frames, smooths it and prints it on the debug overlay.
 */
#include "frontend/hud/fps_count.h"

#include <fmt/core.h>

#include "engine/scene/schema.h"
#include "engine/ui/debug_overlay.h"

namespace skarvel {
namespace {

constexpr float SMOOTHING = 0.1f;

}  // namespace

void FPSCount::Describe(Schema<FPSCount>& schema) {
    schema.Field("m_VersionNumber", &FPSCount::m_VersionNumber);
}

void FPSCount::OnEnable() {
    m_LastFrame = std::chrono::steady_clock::now();
}

void FPSCount::OnFrame() {
    const auto now = std::chrono::steady_clock::now();
    const std::chrono::duration<float> elapsed = now - std::exchange(m_LastFrame, now);
    // Each frame closes a tenth of the gap: a 100 ms frame after a steady 16 ms shows as 24.4 ms,
    // not as a jump to 100.
    deltaTime = Lerp(deltaTime, elapsed.count(), SMOOTHING);
    const std::string line =
        fmt::format("v{} {:.1f} ms ({:.0f} fps)", m_VersionNumber, deltaTime * 1000, 1 / deltaTime);
    DebugOverlay::Print(line, Align::LEFT);
}

}  // namespace skarvel
