#include "enemies/hazards/deflector.h"

#include <optional>

#include "core/sound/local_sound.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

/// From a cell's middle towards the corner, in the order of `e_Angle`.
constexpr std::array<Vec2, 4> CORNERS{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};
/// From a tile's origin.
constexpr Vec2 CELL_MIDDLE{8, -8};

/// What rolls straight at one of the corner's two sides leaves along that side.
std::optional<Vec2> TurnAt(Vec2 corner, Vec2 velocity) {
    if (velocity.y == 0 && velocity.x * corner.x > 0) return Vec2{0, -corner.y};
    if (velocity.x == 0 && velocity.y * corner.y > 0) return Vec2{-corner.x, 0};
    return std::nullopt;
}

/// A turn comes up to a step's travel early, which is enough to graze the side of a channel one cell wide.
void CenterInLane(Collider& roller, Vec2 laneMiddle, Vec2 direction) {
    const Vec2 offCenter = laneMiddle - roller.Bounds().Center();
    roller.SetPosition(roller.Position() + offCenter - direction * Dot(offCenter, direction));
}

}  // namespace

void Deflector::Describe(Schema<Deflector>& schema) {
    schema.Field("m_CurrentAngle", &Deflector::m_CurrentAngle)
        .Field("m_ThingsToDeflect", &Deflector::m_ThingsToDeflect)
        .Field("m_OnHit", &Deflector::m_OnHit);
}

void Deflector::OnOverlapBegin(Collider& other) {
    const Ref<Body> body = other.AttachedBody();
    if (!body || !m_ThingsToDeflect.Has(other.GetLayer())) return;
    const std::optional<Vec2> direction = TurnAt(CORNERS[static_cast<int>(m_CurrentAngle)], body->Velocity());
    if (!direction) return;

    if (LocalSound* sound = Found(Get<LocalSound>(), *this, "a LocalSound")) sound->PlayCurrentSound();
    if (!other.Owner().Send("DeflectResponse", *direction)) Log::Error("{} cannot be deflected", other.Owner().Path());
    CenterInLane(other, Position() + CELL_MIDDLE, *direction);
    m_OnHit.Invoke();
}

}  // namespace skarvel
