/*
 * Sends the hero along a pad's route once the ceremony is over. GoToNext picks an arrival method
 * by route type; Depart takes the input away and starts Travel, which calls that method after a
 * short wait. The arrivals place the hero, have LevelStart switch levels where needed and call
 * RecievedTeleport on the pad reached, except for the demo's end, which has no such pad. A route
 * that finds no destination turns back before the hero is moved.
 */
#include "core/bus/messenger.h"
#include "engine/base/log.h"
#include "engine/scene/missing.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/level.h"
#include "objects/checkpoint/checkpoint.h"
#include "objects/checkpoint/checkpoint_room.h"
#include "objects/checkpoint/teleporter.h"
#include "objects/switches/connection_link.h"
#include "player/player.h"

namespace skarvel {
namespace {

constexpr float TRAVEL_SECONDS = 0.5f;

/// The journey is called off: the hero shows again where it stood, with the picture back.
void StayBehind(Player& hero) {
    // Does by itself what TurnBack leaves to the pad's RecievedTeleport, since there is no pad
    // left to call.
    LevelStart::ShowLoadingMessage() = false;
    Messenger<>::Broadcast("TransitionOUT");
    hero.SetInput(true);
    Messenger<bool>::Broadcast("PlayerVisibility", true);
    hero.m_IsTeleporting = false;
}

void HideCheckpointRoom(CheckpointRoom& room) {
    if (room.m_CheckpointIdol && Found(room.m_CheckpointIdol->m_EnvironmentObj, room, "its idol's surroundings"))
        room.m_CheckpointIdol->m_EnvironmentObj->SetActive(false);
    if (Level* level = Found(room.Get<Level>(), room, "its room")) level->ActivateLevelBasedCullingObjects(false);
}

}  // namespace

void Teleporter::GoToNext() {
    LevelStart& flow = *LevelStart::Instance();
    switch (m_RouteType) {
        case ROUTETYPE::NORMAL:
            return Depart(&Teleporter::Teleport);
        case ROUTETYPE::FROM_WORLD:
        case ROUTETYPE::TO_WORLD:
            Log::Info("TELEPORT TO WORLD");
            Messenger<>::Broadcast("SlideUIOut");
            return Depart(&Teleporter::TeleportToWorld);
        case ROUTETYPE::FROM_CHECKPOINT:
            // TeleportToWorld reads this as the pad to arrive on when the hero goes on from the
            // checkpoint room.
            flow.m_NextWorldTeleporter = this;
            return Depart(&Teleporter::TeleportToCheckpoint);
        case ROUTETYPE::THANKS_FOR_PLAYING:
            if (flow.IsDemo()) {
                Messenger<>::Broadcast("SlideUIOut");
                Messenger<>::Announce("ExitLevel");
                return Depart(&Teleporter::ThanksForPlaying);
            }
            // Outside the demo the pad is recorded and routed by the case below, so that case has
            // to stay next.
            [[fallthrough]];
        case ROUTETYPE::TO_CHECKPOINT:
            flow.m_LastWorldTeleporter = this;
            Messenger<>::Announce("ExitLevel");
            return Depart(&Teleporter::TeleportToCheckpoint);
    }
}

void Teleporter::Depart(Arrival arrival) {
    const Ref<Player> hero = LevelStart::Instance()->Hero();
    if (!hero || !hero->IsRunning()) return;
    hero->SetInput(false);
    // Runs on the hero, so that it can outlast the pad. Travel is static and holds the pad as a
    // Ref, which it tests after the wait.
    hero->Start(Travel(this, hero, arrival));
}

Routine Teleporter::Travel(Ref<Teleporter> pad, Ref<Player> hero, Arrival arrival) {
    co_await Seconds(TRAVEL_SECONDS);
    if (!pad) {
        Log::Error("The teleporter that {} stepped on was taken away before it could send it", hero->Owner().Path());
        co_return StayBehind(*hero);
    }
    pad->m_Teleporting = true;
    (pad.Get()->*arrival)(*hero);
}

void Teleporter::Teleport(Player& hero) {
    const Ref<Teleporter> other = LinkedPad();
    if (!other) return TurnBack();

    LevelStart& flow = *LevelStart::Instance();
    // Moved first, because the test below uses the hero's own position to tell whether the other
    // pad lies in the current level.
    hero.SetPosition(other->GetTeleportPoint());
    if (flow.IsTargetInCurrentLevel(hero.Position() + Player::CENTER_OFFSET)) {
        Messenger<std::string>::Announce("LevelUpdated", flow.m_CurrentLevel);  // Undoes "ExitLevel".
    } else {
        flow.GotoNextLevel();
    }
    LevelStart::ShowLoadingMessage() = false;
    Messenger<>::Broadcast("TransitionOUT");
    other->RecievedTeleport();
}

void Teleporter::TeleportToCheckpoint(Player& hero) {
    LevelStart& flow = *LevelStart::Instance();
    if (!flow.m_CheckpointRoom) return TurnBack();  // A test room stands alone.

    const bool loadNext = m_RouteType != ROUTETYPE::FROM_CHECKPOINT;
    // The hero arrives on the pad that leads back where it came from: TO_CHECKPOINT gives
    // m_FromWorld, FROM_CHECKPOINT gives m_ToWorld.
    const Ref<Teleporter> other = loadNext ? flow.m_CheckpointRoom->m_FromWorld : flow.m_CheckpointRoom->m_ToWorld;
    if (!Found(other, *this, "a pad to arrive on in the checkpoint room")) return TurnBack();
    hero.SetPosition(other->GetTeleportPoint());
    // This frees the group that this pad stands in: nothing of the pad is touched after it.
    flow.GoToCheckpoint(loadNext);
    other->RecievedTeleport();
}

void Teleporter::TeleportToWorld(Player& hero) {
    LevelStart& flow = *LevelStart::Instance();
    const bool goesOn = m_RouteType == ROUTETYPE::TO_WORLD;
    const Ref<Teleporter> other = goesOn ? flow.m_NextWorldTeleporter : flow.OpenWayBack();
    if (!other) {
        Log::Error("Teleporter: {} leads to a group without a pad to arrive on", Owner().Name());
        return TurnBack();
    }

    // Changed once the destination is known to exist, so turning back leaves the hero counted as
    // in the checkpoint room.
    flow.m_InCheckpoint = false;
    hero.SetPosition(other->GetTeleportPoint());
    if (goesOn) {
        flow.GoToNext();
    } else {
        flow.GoToPrevious();
    }
    other->RecievedTeleport();
    // Comes last, when the hero and the camera have already left the room.
    if (flow.m_CheckpointRoom) HideCheckpointRoom(*flow.m_CheckpointRoom);
}

void Teleporter::ThanksForPlaying(Player&) {
    LevelStart::Instance()->m_InCheckpoint = false;
    LevelStart::Instance()->GotoDemoFinish();
}

Ref<Teleporter> Teleporter::LinkedPad() const {
    const std::span<const Ref<Object>> linked = m_ConnTrigger->LinkedObjects();
    // With two links the choice would be open, so neither is taken. No link, an empty one or an
    // object without a pad gives null as well, and Teleport then turns back.
    if (linked.size() > 1) {
        Log::Error("Teleporter: {} should only have one connection!", Owner().Name());
        return nullptr;
    }
    const Ref<Teleporter> other = linked.empty() || !linked[0] ? nullptr : linked[0]->Get<Teleporter>();
    if (!other) Log::Error("Teleporter: {} is not connected to another pad!", Owner().Name());
    return other;
}

void Teleporter::TurnBack() {
    LevelStart::ShowLoadingMessage() = false;
    Messenger<>::Broadcast("TransitionOUT");
    // The hero was not moved, so it is received where it stands. That marks this pad as spent, and
    // the hero must step off before it can try again.
    RecievedTeleport();
}

}  // namespace skarvel
