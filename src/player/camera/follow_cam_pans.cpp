/*
 * Takes the view from room to room. LeaveRoom picks the side on which a point has left the current
 * bounds, and the method for that side decides whether a pan may begin. SetCam then plays the pan
 * as a tween sequence, at whose end the caller's callback runs first and FinishMove second.
 * m_Panning is raised before SetCam is called and lowered at the end, which keeps LeaveRoom from
 * starting a second pan meanwhile.
 */
#include "core/bus/messenger.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/level.h"
#include "player/camera/follow_cam.h"
#include "player/camera/level_frame.h"
#include "player/camera/shake.h"
#include "player/player.h"

// The hero listens to most of what is announced here, but it may die half way through a pan.

namespace skarvel {
namespace {

constexpr float PAN_SECONDS = 1;

bool IsTeleporterRoom(const Level* room) {
    return room && Contains(room->Name(), "TP");
}

}  // namespace

// Where no pan can start, the view goes on following within the room, so that it never stands still over the hero.
bool FollowCam::LeaveRoom(Vec2 point) {
    if (m_Panning || Rect{{m_LevelLeft, m_LevelBottom}, {m_LevelRight, m_LevelTop}}.Contains(point)) return m_Panning;
    // The sides are tried before the top and bottom. With bounds from (0, 0) to (100, 50), a point
    // at (110, 60) counts as sideways only, and no upward pan is tried even when no room lies
    // there.
    if (point.x > m_LevelRight)
        LeaveSideways(point, "AutoRight");
    else if (point.x < m_LevelLeft)
        LeaveSideways(point, "AutoLeft");
    else if (point.y > m_LevelTop)
        LeaveUpward(point);
    else
        LeaveDownward(point);
    return m_Panning;
}

void FollowCam::LeaveSideways(Vec2 point, const char* walk) {
    if (!RoomAt(point)) return;
    Messenger<>::Broadcast(walk);
    Messenger<>::Broadcast("SlowMovement");
    BeginPan();
    // FinishedPan comes first, so the game's room and the bounds are up to date before the
    // messages go out.
    const auto arrive = [this] {
        FinishedPan();
        Messenger<>::Announce("ResetInput");
        Messenger<>::Announce("AutoStop");
    };
    SetCam(point, arrive, PAN_SECONDS, false, 0, 0);
}

void FollowCam::LeaveUpward(Vec2 point) {
    const Ref<Level> room = RoomAt(point);
    // This also rules out null, so the log line below may use the room's name.
    if (!MayPassVerticallyInto(room)) return;
    BeginPan();
    Log::Info("FOLLOW CAM UP:({:.1f}, {:.1f}) {} {}", point.x, point.y, m_LevelTop, room->Name());
    const auto arrive = [this] { FinishedPan(); };
    SetCam(point, arrive, PAN_SECONDS, true, 0, 0);
}

void FollowCam::LeaveDownward(Vec2 point) {
    const Ref<Level> room = RoomAt(point);
    // The room of the bounds can differ from the game's current one. Dropping into the room that
    // the game already counts as current starts no pan.
    if (!MayPassVerticallyInto(room) || room->Name() == LevelStart::Instance()->GetCurrentLevelName()) return;
    Messenger<>::Broadcast("SlowMovement");
    BeginPan();
    const auto arrive = [this] {
        Messenger<>::Announce("ResetInput");
        FinishedPan();
    };
    SetCam(point, arrive, PAN_SECONDS, false, 0, 0);
}

// A teleporter room on either end forbids the pan, so neither the room being left nor the one
// being entered may have "TP" in its name.
bool FollowCam::MayPassVerticallyInto(const Level* room) const {
    return room && !IsTeleporterRoom(room) && !IsTeleporterRoom(m_CurrentLevel);
}

void FollowCam::BeginPan() {
    m_Panning = true;
    // A shake still running would go on moving the camera during the pan.
    if (const auto shake = m_CamComponent->Get<Shake>()) shake->StopShake();
}

void FollowCam::FinishedPan() {
    m_Panning = false;
    // This has to come before the bounds are taken again, since the call without a point reads the
    // game's current room.
    LevelStart::Instance()->GotoNextLevel();
    // The hero may have dropped back into the room that the view has left.
    if (m_Target)
        if (const Ref<Level> room = RecalculateTargetBounds(JudgedPoint(m_Target->Position()))) m_CurrentLevel = room;
    RecalculateTargetBounds();
}

void FollowCam::SetCam(Vec2 target, std::function<void()> onComplete, float seconds, bool blockPlayerMovement,
                       float hold, float delay) {
    const Ref<Level> room = RecalculateTargetBounds(target);
    if (!room || room->Name().empty()) return;
    Messenger<std::string>::Announce("PanStarted", room->Name());
    room->ActivateLevelBasedCullingObjects(true);
    Tweens::Kill("deactivate layers");

    if (seconds <= 0) {
        LevelFrame::Instance()->SetLevel(*room, true);
    } else if (room != m_CurrentLevel) {
        LevelFrame::Instance()->FadeOut();
        // The caller's delay is replaced. For seconds = 1 the view jumps after 0.5, while the fade
        // to black takes only 0.25, so the jump is hidden.
        delay = seconds / 2;
        seconds = 0;
    }
    // Set only after the comparison above, which needs the room that the view comes from.
    m_CurrentLevel = room;
    const Vec2 goal = KeptInRoom(target + m_Offset, m_Offset.x);

    Messenger<>::Announce("PanPause");
    if (blockPlayerMovement) m_Following = false;
    if (const Ref<Player> hero = LevelStart::Instance()->Hero())
        blockPlayerMovement ? hero->PauseMovement() : hero->PanResume();

    const Tween move = NewSequence().Wait(std::max(delay, 0.0f));
    if (seconds > 0)
        move.Append(Animate(Owner()).Move(goal, seconds));
    else
        move.Call([this, goal] { SetPosition(goal); });
    move.Wait(std::max(hold, 0.0f)).Call([this, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
        FinishMove();
    });
}

void FollowCam::FinishMove() {
    const LevelStart& game = *LevelStart::Instance();
    RecalculateTargetBounds();
    m_Following = true;
    m_Panning = false;
    if (const Ref<Player> hero = game.Hero()) hero->NormalMoveSpeed();
    Messenger<>::Announce("PanResume");

    if (m_CurrentLevel) m_CurrentLevel->ActivateLevelBasedCullingObjects(true);
    const Ref<Level> roomLeft = game.m_LastLevelObject ? game.m_LastLevelObject->Get<Level>() : nullptr;
    // After a turn back, the last room may be the one in view, which must stay active.
    if (roomLeft && roomLeft != m_CurrentLevel) roomLeft->ActivateLevelBasedCullingObjects(false);
}

}  // namespace skarvel
