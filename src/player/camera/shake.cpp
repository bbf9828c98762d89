/*
 * Shakes its owner's local position or rotation with tweens and returns it to the pose recorded
 * beforehand. OnLateFrame reins in the offset that the tween has produced, so that the view stays
 * within the framed room and within m_MaxDistance where that applies. m_Shaking is shared by both
 * kinds of shake, while m_TweenCount tracks overlapping position shakes. LocalisedShake asks for
 * the standard shake by message.
 */
#include "player/camera/shake.h"

#include "core/bus/messenger.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "player/camera/follow_cam.h"
#include "player/camera/level_frame.h"

namespace skarvel {
namespace {

constexpr float STANDARD_SECONDS = 0.3f;
constexpr float STANDARD_VOLUME = 5;
constexpr int STANDARD_VIBRATO = 50;
constexpr float RANDOMNESS_DEGREES = 50;

}  // namespace

void Shake::Describe(Schema<Shake>& schema) {
    schema.Field("m_ShakeDuration", &Shake::m_ShakeDuration)
        .Field("m_ShakeVolume", &Shake::m_ShakeVolume)
        .Field("m_ShakeVibrato", &Shake::m_ShakeVibrato)
        .Field("m_Loop", &Shake::m_Loop)
        .Field("m_UseBounds", &Shake::m_UseBounds)
        .Field("m_MaxDistance", &Shake::m_MaxDistance)
        .Method("StandardShake", &Shake::StandardShake)
        .Method("StopShake", &Shake::StopShake);
}

Ref<Shake> Shake::Main() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Get<Shake>() : nullptr;
}

Shake* Shake::Main(const Component& asker) {
    return Found(Main(), asker, "a shake on the main camera");
}

void Shake::StaticStandardShake() {
    if (const Ref<Shake> shake = Main()) shake->StandardShake();
}

// Recorded here too, so that the late update and StopShake have a pose to work from before the
// first shake.
void Shake::OnCreate() {
    m_OriginPos = Owner().LocalPosition();
    m_OriginRot = Owner().LocalRotation();
}

void Shake::OnEnable() {
    Listen<"StandardShake">(this, &Shake::StandardShake);
}

void Shake::OnLateFrame() {
    const Vec2 offset = Owner().LocalPosition() - m_OriginPos;
    Vec2 allowed = m_Shaking ? KeptInRoom(offset) : offset;
    // Applied after the room's limit, and also while nothing shakes.
    if (m_UseBounds)
        allowed = {Clamp(allowed.x, -m_MaxDistance.x, m_MaxDistance.x),
                   Clamp(allowed.y, -m_MaxDistance.y, m_MaxDistance.y)};
    if (allowed != offset) Owner().SetLocalPosition(m_OriginPos + allowed);
    if (!m_Shaking && Owner().Rotation() != 0) Owner().SetRotation(0);
}

// Past the room's edge lies the frame's black border, which a shake would flash into view.
Vec2 Shake::KeptInRoom(Vec2 offset) const {
    const Ref<LevelFrame> frame = LevelFrame::Instance();
    const std::optional<Rect> room = frame ? frame->FramedRoom() : std::nullopt;
    const Ref<Camera> camera = Get<Camera>();
    if (!room || !camera) return offset;
    // The offset is taken off again, to measure how much space the view has from where it rests.
    const Rect atRest = Rect::Around(camera->Position() - offset, camera->ViewSize());
    // A side limits the shift only if the view lies within the room there at rest. With a room
    // from 0 to 400 and a view from 20 to 340, a shift of -30 becomes -20, while 50 passes, as 60
    // is free on the right.
    const auto keep = [](float shift, float low, float high, float roomLow, float roomHigh) {
        if (low >= roomLow) shift = std::max(shift, roomLow - low);
        if (high <= roomHigh) shift = std::min(shift, roomHigh - high);
        return shift;
    };
    return {keep(offset.x, atRest.min.x, atRest.max.x, room->min.x, room->max.x),
            keep(offset.y, atRest.min.y, atRest.max.y, room->min.y, room->max.y)};
}

void Shake::StandardShake() {
    if (!m_Shaking) ShakePosition(STANDARD_SECONDS, STANDARD_VOLUME, STANDARD_VIBRATO, true, true);
}

// Zero or less stands for the component's own setting, for each value separately.
void Shake::UseDefaults(float& seconds, float& volume, int& vibrato) const {
    if (seconds <= 0) seconds = m_ShakeDuration;
    if (volume <= 0) volume = m_ShakeVolume;
    if (vibrato <= 0) vibrato = m_ShakeVibrato;
}

void Shake::ShakePosition(float seconds, float volume, int vibrato, bool snapBack, bool allowWhenShaking) {
    if (m_Shaking && !allowWhenShaking) return;
    UseDefaults(seconds, volume, vibrato);
    // During a shake the present position is displaced. Recording it as the origin would make the
    // camera drift a little with each overlapping shake.
    if (m_Shaking)
        Owner().SetLocalPosition(m_OriginPos);
    else
        m_OriginPos = Owner().LocalPosition();
    m_Shaking = true;
    // Counted before the earlier shake is completed. Its completion then lowers the count from 2
    // to 1 and returns early, so m_Shaking stays set for the new one.
    if (++m_TweenCount > 1) Tweens::Complete(Owner());

    const Tween shake = Animate(Owner()).ShakePosition(seconds, volume, vibrato, RANDOMNESS_DEGREES);
    // An endless shake gets no completion handler, and lasts until StopShake or a later position
    // shake ends it.
    if (m_Loop)
        shake.Loops(Tween::ENDLESS, LoopType::YOYO);
    else
        shake.OnComplete([this, snapBack] { FinishPositionShake(snapBack); });
}

void Shake::FinishPositionShake(bool snapBack) {
    if (--m_TweenCount > 0 || !snapBack) return;
    m_Shaking = false;
    m_TweenCount = 0;
    Owner().SetLocalPosition(m_OriginPos);
}

void Shake::ShakeRotation(float seconds, float volume, int vibrato) {
    UseDefaults(seconds, volume, vibrato);
    // A rotation begun during another shake keeps the recorded angle, not the tilted one of the
    // moment.
    if (!m_Shaking) m_OriginRot = Owner().LocalRotation();
    m_Shaking = true;

    const Tween shake = Animate(Owner()).ShakeRotation(seconds, volume, vibrato, RANDOMNESS_DEGREES);
    if (m_Loop) {
        shake.Loops(Tween::ENDLESS, LoopType::YOYO);
        return;
    }
    shake.OnComplete([this] {
        Owner().SetLocalRotation(m_OriginRot);
        m_Shaking = false;
    });
}

void Shake::StopShake() {
    m_Shaking = false;
    m_TweenCount = 0;
    // Rewinding has to come before killing, as a killed tween has nothing left to rewind. It is
    // also what undoes the shift in position, since only the rotation is set by hand below.
    Tweens::Rewind(Owner());
    Tweens::Kill(Owner());
    Owner().SetLocalRotation(m_OriginRot);
}

void LocalisedShake::Describe(Schema<LocalisedShake>& schema) {
    schema.Method("LocalShake", &LocalisedShake::LocalShake);
}

void LocalisedShake::LocalShake() {
    const Ref<FollowCam> rig = FollowCam::Main();
    // The message reaches whatever shake listens for it, and goes out only while this object is
    // active and lies in the rig's level.
    if (Owner().IsActive() && rig && rig->IsOnLevel(Position())) Messenger<>::Broadcast("StandardShake");
}

}  // namespace skarvel
