#include "enemies/hazards/blocking_magic.h"

#include "core/physics_layers.h"
#include "enemies/surroundings.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "player/player.h"

namespace skarvel {
namespace {

constexpr float SWEEP_HEIGHT = 10;

}  // namespace

void BlockingMagic::Describe(Schema<BlockingMagic>& schema) {
    schema.Field("m_CastSize", &BlockingMagic::m_CastSize).Field("m_Offest", &BlockingMagic::m_Offest);
}

void BlockingMagic::OnFrame() {
    // A cast does not see what it starts in, so the box is tested over its whole sweep at once.
    const Vec2 sweep{0, SWEEP_HEIGHT};
    if (Physics::OverlapBox(Position() + m_Offest + sweep / 2, m_CastSize + sweep, {layers::PLAYER}))
        FindHero()->Get<Player>()->m_CanLay = false;
}

}  // namespace skarvel
