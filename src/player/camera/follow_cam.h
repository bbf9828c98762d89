#pragma once

#include <functional>
#include <string>

#include "engine/render/camera.h"

namespace skarvel {

class Level;

/// The camera rig. It follows the hero inside the current room, and takes the view to the next room when the hero
/// leaves this one.
class FollowCam : public Component {
public:
    /// The view may sink this far below a room, which leaves a strip of the screen for the thumbs.
    static constexpr Vec2 THUMB_SPACE_OFFSET{0, -32};

    static void Describe(Schema<FollowCam>& schema);

    /// The one at the root of the main camera's tree, or null.
    static Ref<FollowCam> Main();

    /// With a margin of a tenth. Nothing is before the camera has been placed, or during a pan.
    bool IsOnScreen(Vec2 point) const;
    bool IsOnLevel(Vec2 point) const;

    /// Takes the view to a point: sliding for `seconds` inside the room, behind a black-out into another, or at once
    /// for 0. It stays there for `hold` seconds. Nothing happens when no room lies at the point.
    void SetCam(Vec2 target, std::function<void()> onComplete, float seconds, bool blockPlayerMovement, float hold,
                float delay);
    void SetCam(Vec2 target, float seconds, bool blockPlayerMovement, float hold, float delay) {
        SetCam(target, nullptr, seconds, blockPlayerMovement, hold, delay);
    }

    /// Keeps the view to the room at the point and gives that room; null, with nothing changed, when there is none.
    Ref<Level> RecalculateTargetBounds(Vec2 target);
    /// Keeps the view to the game's current room, when that has changed.
    void RecalculateTargetBounds();
    void FinishedPan();
    /// The point of the hero by which its room is judged: the view leaves with it, and the game's room changes with it.
    Vec2 JudgedPoint(Vec2 heroPosition) const { return heroPosition + Vec2{0, m_UpPanOffset}; }

    bool Following() const { return m_Following; }
    void SetFollowing(bool following) { m_Following = following; }
    bool Panning() const { return m_Panning; }
    void SetPanning(bool panning) { m_Panning = panning; }

    Ref<Object> m_Target;

private:
    // follow_cam.cpp
    void OnEnable() override;
    void OnFrame() override;

    void MeasureView();
    Ref<Level> RoomAt(Vec2 point) const;
    void SetBounds(const Level& room);
    Vec2 KeptInRoom(Vec2 point, float leftMargin) const;
    void Follow();

    // follow_cam_pans.cpp
    /// Whether a pan runs, or has begun because the point is out of the room.
    bool LeaveRoom(Vec2 point);
    void LeaveSideways(Vec2 point, const char* walk);
    void LeaveUpward(Vec2 point);
    void LeaveDownward(Vec2 point);
    bool MayPassVerticallyInto(const Level* room) const;
    void BeginPan();
    void FinishMove();

    Vec2 m_Offset;
    float m_FollowSpeed = 0;  ///< The share of the remaining way that it covers in a second.
    Ref<Camera> m_CamComponent;
    float m_UpPanOffset = 0;

    bool m_Following = true;
    bool m_Panning = false;
    bool m_PositionHasBeenSet = false;
    float m_LevelLeft = 0;
    float m_LevelRight = 0;
    float m_LevelTop = 0;
    float m_LevelBottom = 0;
    Vec2 m_CamWH;
    Vec2 m_LevelWH;
    std::string m_DeltaCurrentLevelName;  ///< The room that the bounds were last taken from.
    Ref<Level> m_CurrentLevel;
};

}  // namespace skarvel
