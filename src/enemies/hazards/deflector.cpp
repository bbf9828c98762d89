#include "enemies/hazards/deflector.h"

#include <optional>

#include "core/sound/local_sound.h"
#include "engine/base/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

/// From a cell's middle towards the corner, in the order of `e_Angle`.
constexpr std::array<Vec2, 4> CORNERS{{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}};

/// What rolls straight at one of the corner's two sides leaves along that side.
std::optional<Vec2> TurnAt(Vec2 corner, Vec2 velocity) {
    if (velocity.y == 0 && velocity.x * corner.x > 0) return Vec2{0, -corner.y};
    if (velocity.x == 0 && velocity.y * corner.y > 0) return Vec2{-corner.x, 0};
    return std::nullopt;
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

    Get<LocalSound>()->PlayCurrentSound();
    if (!other.Owner().Send("DeflectResponse", *direction)) Log::Error("{} cannot be deflected", other.Owner().Path());
    m_OnHit.Invoke();
}

}  // namespace skarvel
