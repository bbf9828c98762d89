#include "player/bomb_count.h"

#include <fmt/core.h>

#include "engine/render/screen.h"
#include "engine/text/debug_text.h"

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
    DRAW(fmt::format("{} button, {} bomb", counts.buttonCount, counts.bombCount));
}

}  // namespace skarvel
