/*
 * Drives a tile along its path by distance travelled. Init copies the follower's settings into the
 * path, messages and switches then set two separate flags, and OnStep moves the tile only while it
 * is started and not stopped. Pauses clear the started flag and switches set the stopped one, so
 * the end of a pan does not set a switched-off follower moving.
 */
#include "levels/paths/on_path.h"

#include "core/bus/messenger.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/tile_data.h"

namespace skarvel {

void OnPath::Describe(Schema<OnPath>& schema) {
    schema.Needs<TileData>()
        .Field("m_Speed", &OnPath::m_Speed)
        .Field("m_StartOnAwake", &OnPath::m_StartOnAwake)
        .Field("m_ToggleFromConnection", &OnPath::m_ToggleFromConnection)
        .Field("m_Loop", &OnPath::m_Loop)
        .Field("m_OnStartEvent", &OnPath::m_OnStartEvent)
        .Field("m_OnStopEvent", &OnPath::m_OnStopEvent)
        .Method("Play", &OnPath::Play)
        .Method("Pause", &OnPath::Pause)
        .Method("Resume", &OnPath::Resume)
        .MethodWith("Stop", &OnPath::Stop)
        .Method("ToggleFunction", &OnPath::ToggleFunction)
        .Method("Reset", &OnPath::Reset)
        .Method("ResetSpeed", &OnPath::ResetSpeed);
}

// The path must be set before this, or value() throws. The follower's own loop setting replaces
// the one the path derived from its waypoints.
void OnPath::Init() {
    path.value().speed = m_Speed;
    path->loop = m_Loop;
}

void OnPath::Play() {
    RestartPathClock();
    if (m_StartOnAwake) Begin();
}

void OnPath::Pause() {
    // The stop event fires only for a follower that was moving, so a death during a pan does not
    // fire it twice.
    if (m_Started && !m_Stopped) FireOnStop();
    m_Started = false;
}

void OnPath::Resume() {
    m_Started = true;
    if (!m_Stopped) FireOnStart();
}

void OnPath::Stop(bool stopped) {
    m_Stopped = stopped;
    if (stopped) FireOnStop();
}

void OnPath::ToggleFunction() {
    if (!m_ToggleFromConnection) return;
    // Stop(false) clears the flag without firing an event; Begin then fires the start event.
    Stop(!m_Stopped);
    if (!m_Stopped) Begin();
}

void OnPath::Reset() {
    RestartPathClock();
    m_RollingTime = 0;
    m_IsComplete = false;
    if (m_StartOnAwake) {
        m_Stopped = false;
        Begin();
    } else if (!m_Stopped) {
        // Pause has to come before the flag is set, since it fires the stop event only while the
        // follower is not stopped.
        Pause();
        m_Stopped = true;
    }
}

Vec2 OnPath::PlaceOf(Vec2 pathPoint) {
    // Path rows count downward and the scene's y upward, hence the sign: with a scale factor of 16
    // the point {3, 2} lies at {48, -32}.
    return Vec2{pathPoint.x, -pathPoint.y} * LevelStart::Instance()->GetScaleFactor();
}

void OnPath::OnEnable() {
    Listen<"InGameLoaded">(this, &OnPath::Play);
    Listen<"PlayerDied">(this, &OnPath::Pause);
    Listen<"PanPause">(this, &OnPath::Pause);
    Listen<"PanResume">(this, &OnPath::Resume);
    if (m_StartOnAwake) return Begin();
    if (m_Started) FireOnStop();
    // Starting out as stopped makes the first toggle set the follower going.
    m_Stopped = true;
}

void OnPath::OnFirstFrame() {
    if (path) return;
    const TileData& tile = Part<TileData>();
    Log::Error("The follower at {},{} of room {} has no path", tile.m_TileX, tile.m_TileY, tile.RoomName());
}

void OnPath::OnStep() {
    if (!m_Started || m_Stopped || !path) return;
    if (path->IsComplete(m_RollingTime) && !m_Loop) {
        m_IsComplete = true;
        Stop(true);
    }
    if (m_Speed <= 0) return;

    const Vec2 point = path->getPosition(m_RollingTime);
    // At the exact turning point the position is not a number, and the tile keeps its place for
    // that step.
    if (!std::isnan(point.x)) Owner().SetLocalPosition(PlaceOf(point));
    // Adding up distance rather than time lets the speed change midway without making the tile
    // jump.
    m_RollingTime += Clock::STEP_SECONDS * m_Speed;
}

void OnPath::RestartPathClock() {
    if (!path) return;
    path->resetStartTime();
    path->speed = m_Speed;
}

void OnPath::Begin() {
    m_Started = true;
    FireOnStart();
}

void OnPath::FireOnStart() {
    m_IsComplete = false;
    m_OnStartEvent.Invoke();
}

}  // namespace skarvel
