/*
 * Moves the camera after its target and keeps the view inside the current room. Each frame
 * measures the view, refreshes the room's bounds and then, unless LeaveRoom takes over, lets
 * Follow approach a point that KeptInRoom has limited. The bounds also answer which points are on
 * the level or on screen.
 */
#include "player/camera/follow_cam.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/level.h"
#include "player/camera/camera_ratio.h"
#include "player/camera/level_frame.h"

namespace skarvel {
namespace {

// A view wider than this counts as a little narrower, which leaves room for a display's notch.
constexpr float STUPID_WIDE = 460;
constexpr float STUPID_WIDE_NOTCH_ADJ = 40;
// A view taller than the usual one holds still in a short room.
constexpr float CAM_DEFAULT_HEIGHT = 214;
constexpr float SHORT_ROOM_HEIGHT = 240;
constexpr float ON_SCREEN_FACTOR = 1.1f;

}  // namespace

void FollowCam::Describe(Schema<FollowCam>& schema) {
    schema.Field("m_Offset", &FollowCam::m_Offset)
        .Field("m_FollowSpeed", &FollowCam::m_FollowSpeed)
        .Field("m_CamComponent", &FollowCam::m_CamComponent)
        .Field("m_UpPanOffset", &FollowCam::m_UpPanOffset);
}

Ref<FollowCam> FollowCam::Main() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Owner().Root().Get<FollowCam>() : nullptr;
}

void FollowCam::OnEnable() {
    Log::Info("CAM SIZE:({:.1f}, {:.1f})", CameraRatio::CAM_SIZE().x, CameraRatio::CAM_SIZE().y);
    MeasureView();
}

void FollowCam::MeasureView() {
    m_CamWH = CameraRatio::CAM_SIZE();
    // A view 480 wide counts as 440, while one of exactly 460 is left as it is.
    if (m_CamWH.x > STUPID_WIDE) m_CamWH.x -= STUPID_WIDE_NOTCH_ADJ;
}

// Reaches a tenth beyond the view: 400 by 220 accepts points less than 220 across and 121 up or
// down. False for every point during a pan and until the camera has first been placed.
bool FollowCam::IsOnScreen(Vec2 point) const {
    const Vec2 offset = point - Position();
    const Vec2 reach = m_CamWH * ON_SCREEN_FACTOR / 2;
    return m_PositionHasBeenSet && !m_Panning && std::abs(offset.x) < reach.x && std::abs(offset.y) < reach.y;
}

bool FollowCam::IsOnLevel(Vec2 point) const {
    // Each axis includes one edge and leaves out the other, so a point on the border of two
    // adjoining rooms lies in just one of them.
    return point.x >= m_LevelLeft && point.x < m_LevelRight && point.y > m_LevelBottom && point.y <= m_LevelTop;
}

Ref<Level> FollowCam::RoomAt(Vec2 point) const {
    // The left edge also belongs to the room before this one.
    if (point.x == m_LevelLeft) point.x += 1;
    const Ref<Object> room = LevelStart::Instance()->GetOverlappingLevel(point);
    return room ? room->Get<Level>() : nullptr;
}

// The room's position is its top left corner and y grows upwards. A room at (160, 320) with 20 by
// 15 cells of 16 units spans 160 to 480 across and 80 to 320 in height.
void FollowCam::SetBounds(const Level& room) {
    const float cellSize = LevelStart::Instance()->GetScaleFactor();
    m_LevelLeft = room.Position().x;
    m_LevelRight = m_LevelLeft + room.m_Width * cellSize;
    m_LevelTop = room.Position().y;
    m_LevelBottom = m_LevelTop - room.m_Height * cellSize;
}

Ref<Level> FollowCam::RecalculateTargetBounds(Vec2 target) {
    const Ref<Level> room = RoomAt(target);
    // Without a room at that point the old bounds stay in force.
    if (!room) return nullptr;
    SetBounds(*room);
    m_LevelWH = {m_LevelRight - m_LevelLeft, m_LevelTop - m_LevelBottom};
    return room;
}

void FollowCam::RecalculateTargetBounds() {
    const LevelStart& game = *LevelStart::Instance();
    // Compares names so that the bounds are worked out only when the room changes, and leaves them
    // alone in a checkpoint.
    if (game.m_InCheckpoint || game.GetCurrentLevelName() == m_DeltaCurrentLevelName) return;
    const Ref<Level> room = game.CurrentRoom();
    if (!room) return;
    SetBounds(*room);
    m_DeltaCurrentLevelName = room->Name();
}

void FollowCam::OnFrame() {
    MeasureView();
    if (!LevelStart::HasInstance() || !LevelStart::Instance()->m_Initialised || !m_Following) return;
    RecalculateTargetBounds();
    if (!m_Target || !m_Target->IsActive()) return;

    if (!LeaveRoom(JudgedPoint(m_Target->Position()))) Follow();

    m_PositionHasBeenSet = true;
    if (const auto frame = LevelFrame::Instance(); frame && frame->centerTracking) frame->UpdateBlackout();
}

void FollowCam::Follow() {
    const Vec2 goal = KeptInRoom(m_Target->Position() + m_Offset, 0);
    // Covers a share of the remaining way: speed 5 and a frame of 0.02 seconds give a tenth. The
    // clamp stops a long frame from overshooting the goal.
    SetPosition(Lerp(Position(), goal, Clamp01(m_FollowSpeed * Clock::Delta())));
}

// Limits the camera's centre so that the view's edges stay in the room. In a room from 0 to 480, a
// view 400 wide may centre between 200 and 280, and leftMargin raises only the first of these. A
// view at least as wide as the room is centred on it instead, since the clamp would have no valid
// range.
Vec2 FollowCam::KeptInRoom(Vec2 point, float leftMargin) const {
    const Vec2 half = m_CamWH / 2;
    const float floor = m_LevelBottom + THUMB_SPACE_OFFSET.y;
    const bool seesWholeWidth = m_CamWH.x >= m_LevelWH.x;
    const bool seesWholeHeight = m_CamWH.y > CAM_DEFAULT_HEIGHT && m_LevelWH.y <= SHORT_ROOM_HEIGHT;
    return {seesWholeWidth ? m_LevelLeft + m_LevelWH.x / 2
                           : Clamp(point.x, m_LevelLeft + leftMargin + half.x, m_LevelRight - half.x),
            seesWholeHeight ? floor + m_LevelWH.y / 2 : Clamp(point.y, floor + half.y, m_LevelTop - half.y)};
}

}  // namespace skarvel
