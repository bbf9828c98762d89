/*
 * Works out one frame's share of a swing, with the sine as a speed.
 */
#include "objects/motion/sine_motion.h"

#include "engine/base/clock.h"
#include "engine/scene/schema.h"

namespace skarvel {

Vec2 SineSwing::ThisFramesSwing() const {
    // An amplitude of 6 at frequency 2 reaches 3 to either side.
    return multiplier * (static_cast<float>(std::sin(Clock::Now() * frequency)) * amplitude * Clock::Delta());
}

void SineMovement::Describe(Schema<SineMovement>& schema) {
    SineSwing::Describe(schema);
    schema.Field("offset", &SineMovement::offset);
}

}  // namespace skarvel
