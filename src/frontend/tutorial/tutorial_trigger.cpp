#include "frontend/tutorial/tutorial_trigger.h"

#include "core/bus/messenger.h"
#include "core/physics_layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {

void TutorialTrigger::Describe(Schema<TutorialTrigger>& schema) {
    schema.Needs<TileData>()
        .Field("type", &TutorialTrigger::type)
        .Method("Reset", &TutorialTrigger::Reset)
        .Method("Trigger", &TutorialTrigger::Trigger);
}

void TutorialTrigger::OnEnable() {
    Listen<"TriggerTutorial">(this, &TutorialTrigger::Trigger);
    Listen<"HasSeenTutorial">(this, &TutorialTrigger::MarkSeen);
    Listen<"ExitLevel">(this, &TutorialTrigger::Forget);
}

void TutorialTrigger::Trigger() {
    if (m_HasSeen || !IsInCurrentRoom() || !LevelStart::Instance()->m_IntroPlayed || !HoldsHero()) return;
    Messenger<TYPE>::Announce("FadeInTutorial", type);
}

// A room may hold several hints, each over its own stretch: the call for all of them is then for the one the hero is
// in. A trigger without a zone stands for the whole room.
bool TutorialTrigger::HoldsHero() const {
    const BoxCollider* zone = Get<BoxCollider>();
    if (!zone) return true;
    const Rect bounds = zone->Bounds();
    return Physics::OverlapBox(bounds.Center(), bounds.Size(), {layers::PLAYER}) != nullptr;
}

void TutorialTrigger::MarkSeen() {
    if (IsInCurrentRoom()) m_HasSeen = true;
}

void TutorialTrigger::Reset() {
    if (IsInCurrentRoom()) m_HasSeen = false;
}

bool TutorialTrigger::IsInCurrentRoom() const {
    return Part<TileData>().IsInCurrentRoom();
}

}  // namespace skarvel
