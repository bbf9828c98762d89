/*
 * Pushes a hinged lamp sideways when a bomb goes off while the lamp is on screen, and checks on
 * each frame how far its hinge has turned. The blast arrives as a message, and cheevo keeps a lamp
 * from asking for its achievement twice.
 */
#include "objects/hanging/jiggle.h"

#include "core/achievements/achievements.h"
#include "core/bus/messenger.h"
#include "engine/physics/body.h"
#include "engine/physics/hinge.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "player/bomb.h"
#include "player/camera/follow_cam.h"

namespace skarvel {
namespace {

constexpr float REACH_UNITS = 200;
constexpr float IMPULSE_PER_UNIT = 13;
constexpr float FULL_CIRCLE_DEGREES = 360;

}  // namespace

void Jiggle::Describe(Schema<Jiggle>& schema) {
    schema.Field("m_RigidBody", &Jiggle::m_RigidBody).Field("m_Joint", &Jiggle::m_Joint);
}

void Jiggle::DoJiggle(Bomb* bomb) {
    if (!LevelStart::Instance()->CameraRig()->IsOnScreen(Position())) return;
    const float fromBomb = Position().x - bomb->Position().x;
    // Distance is taken sideways only: a lamp 50 units right of the bomb gets (200 - 50) * 13 =
    // 1950 to the right, and one 200 or more units away gets nothing.
    const float nearness = std::max(REACH_UNITS - std::abs(fromBomb), 0.0f);
    m_RigidBody->AddImpulse({Sign(fromBomb) * nearness * IMPULSE_PER_UNIT, 0});
}

void Jiggle::OnEnable() {
    Listen<"BombExploded">(this, &Jiggle::DoJiggle);
}

void Jiggle::OnFrame() {
    if (cheevo || std::abs(m_Joint->Angle()) < FULL_CIRCLE_DEGREES) return;
    cheevo = true;
    Achievements::Unlock("LAMP_360");
}

}  // namespace skarvel
