#include "levels/rooms/level.h"

#include <algorithm>

#include "core/utils/utils.h"
#include "engine/base/strings.h"

namespace skarvel {

void Level::SetNearestStart(const Object& target) {
    m_PlayerStart = Utils::GetClosest(target, m_PlayerStarts);
}

void Level::ResetPlayerStart() {
    if (m_PlayerStarts.empty()) return;
    const auto main =
        std::ranges::find_if(m_PlayerStarts, [](Object* start) { return !Contains(start->Name(), "Alt"); });
    m_PlayerStart = main == m_PlayerStarts.end() ? m_PlayerStarts.front() : *main;
}

void Level::ActivateLevelBasedCullingObjects(bool on) {
    for (Object* object : m_LevelBasedCullingList)
        if (object) object->SetActive(on);
}

}  // namespace skarvel
