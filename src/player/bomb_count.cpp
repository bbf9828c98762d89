/*
 * Keeps two counters in one per-run record, raised and cleared through static methods, and prints
 * both on the debug overlay in each late frame.
 */
#include "player/bomb_count.h"

#include <fmt/core.h>

#include "engine/ui/debug_overlay.h"

namespace skarvel {
namespace {

struct Counts {
    int buttonCount = 0;
    int bombCount = 0;
};

}  // namespace

void BombCount::Button() {
    ++PerRun<Counts>().buttonCount;
}

void BombCount::Bomb() {
    ++PerRun<Counts>().bombCount;
}

void BombCount::ResetCount() {
    PerRun<Counts>() = {};
}

void BombCount::OnLateFrame() {
    const Counts& counts = PerRun<Counts>();
    DebugOverlay::Print(fmt::format("{} button, {} bomb", counts.buttonCount, counts.bombCount), Align::RIGHT);
}

}  // namespace skarvel
