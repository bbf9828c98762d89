#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/vec2.h"
#include "engine/tween/change.h"

namespace skarvel {

class Object;

/// Takes an object through a row of ever smaller offsets and back to where it began.
class Wobble final : public Change {
public:
    enum class Of { POSITION, ROTATION };  ///< A rotation uses the x of each offset.

    static std::unique_ptr<Change> Punch(Object& object, Of what, Vec2 knock, float swings, float elasticity);
    static std::unique_ptr<Change> Shake(Object& object, Of what, float strength, float jolts, float randomDegrees);

    Wobble(Object& object, Of what, std::vector<Vec2> offsets);
    void Apply(float progress) override;

private:
    Object& m_Object;
    Of m_What;
    std::vector<Vec2> m_Offsets;  ///< Evenly spaced in time; the first and the last are zero.
    std::optional<Vec2> m_Rest;
};

}  // namespace skarvel
