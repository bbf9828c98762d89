/*
 * Chooses where the hero restarts in a room, switches the room's culled objects and runs its spike
 * glints. The glints come from a routine that waits, checks that the room is still current and
 * then picks a random spike.
 */
#include "levels/rooms/level.h"

#include <algorithm>

#include "core/utils/utils.h"
#include "enemies/hazards/spike.h"
#include "engine/base/strings.h"
#include "levels/flow/level_start.h"

namespace skarvel {
namespace {

constexpr float LEAST_SHINE_SECONDS = 0.5f;
constexpr float SHARED_SHINE_SECONDS = 3;  ///< Divided among the room's spikes.

}  // namespace

void Level::SetNearestStart(const Object& target) {
    m_PlayerStart = Utils::GetClosest(target, m_PlayerStarts);
}

void Level::ResetPlayerStart() {
    if (m_PlayerStarts.empty()) return;
    // The first start without "Alt" in its name is the main one; if all have it, the first in the
    // list serves.
    const auto main =
        std::ranges::find_if(m_PlayerStarts, [](Object* start) { return !Contains(start->Name(), "Alt"); });
    m_PlayerStart = main == m_PlayerStarts.end() ? m_PlayerStarts.front() : *main;
}

void Level::ActivateLevelBasedCullingObjects(bool on) {
    for (Object* object : m_LevelBasedCullingList)
        if (object) object->SetActive(on);
}

void Level::StartSpikeShine() {
    if (m_Spikes.empty()) return;
    // Six spikes give 3 / 6 + 0.5 = 1 second, so more spikes mean shorter waits, but never below
    // half a second.
    m_ShineDelay = SHARED_SHINE_SECONDS / static_cast<float>(m_Spikes.size()) + LEAST_SHINE_SECONDS;
    Start(ShineSpikes());
}

Routine Level::ShineSpikes() {
    while (true) {
        co_await Seconds(m_ShineDelay * Random::Range(1, 2));
        if (LevelStart::Instance()->GetCurrentLevelName() != Name()) co_return;
        Pick(m_Spikes)->Shine();
    }
}

}  // namespace skarvel
