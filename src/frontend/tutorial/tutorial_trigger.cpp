#include "frontend/tutorial/tutorial_trigger.h"

#include "core/bus/messenger.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {

void TutorialTrigger::Describe(Schema<TutorialTrigger>& schema) {
    schema.Field("type", &TutorialTrigger::type).Method("Reset", &TutorialTrigger::Reset);
}

void TutorialTrigger::OnEnable() {
    Listen<"TriggerTutorial">(this, &TutorialTrigger::Trigger);
    Listen<"HasSeenTutorial">(this, &TutorialTrigger::MarkSeen);
    Listen<"ExitLevel">(this, &TutorialTrigger::Forget);
}

void TutorialTrigger::Trigger() {
    if (m_HasSeen || !IsInCurrentRoom() || !LevelStart::Instance()->m_IntroPlayed) return;
    Messenger<TYPE>::Announce("FadeInTutorial", type);
}

void TutorialTrigger::MarkSeen() {
    if (IsInCurrentRoom()) m_HasSeen = true;
}

void TutorialTrigger::Reset() {
    if (IsInCurrentRoom()) m_HasSeen = false;
}

bool TutorialTrigger::IsInCurrentRoom() const {
    return Get<TileData>()->IsInCurrentRoom();
}

}  // namespace skarvel
