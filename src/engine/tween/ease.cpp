#include "engine/tween/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "engine/data/data_node.h"
#include "engine/math/scalar.h"

namespace skarvel {
namespace {

float InSine(float t) {
    return 1 - std::cos(t * PI / 2);
}
float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InQuart(float t) {
    return t * t * t * t;
}
float InExpo(float t) {
    return (std::exp2(10 * t) - 1) / 1023;
}

float InBack(float t) {
    constexpr float PULL = 1.7f;  // dips a tenth of the way below the start
    return t * t * ((PULL + 1) * t - PULL);
}

float InElastic(float t) {
    constexpr float SWINGS = 3.25f;  // the last quarter swing ends on a crest
    return InExpo(t) * std::sin(2 * PI * SWINGS * t);
}

/// A ball dropped from height 1 that bounces three times, each time for half as long, played backwards.
float InBounce(float t) {
    constexpr float FALL = 1 / 2.75f;
    float fromPeak = (1 - t) / FALL;
    float halfHop = 1;
    while (fromPeak > halfHop && halfHop > 0.125f) {
        fromPeak -= halfHop * 1.5f;
        halfHop /= 2;
    }
    return halfHop * halfHop - fromPeak * fromPeak;
}

struct Family {
    std::string_view name;
    float (*easeIn)(float);
};

// In the order of `Ease`, which lists each family as IN, OUT, IN_OUT.
constexpr std::array FAMILIES{Family{"SINE", InSine},       Family{"QUAD", InQuad},    Family{"CUBIC", InCubic},
                              Family{"QUART", InQuart},     Family{"EXPO", InExpo},    Family{"BACK", InBack},
                              Family{"ELASTIC", InElastic}, Family{"BOUNCE", InBounce}};
constexpr std::array<std::string_view, 3> DIRECTIONS{"IN_", "OUT_", "IN_OUT_"};

}  // namespace

float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (ease == Ease::LINEAR || t == 0 || t == 1) return t;

    const size_t index = static_cast<size_t>(ease) - 1;
    const auto easeIn = FAMILIES[index / DIRECTIONS.size()].easeIn;
    switch (index % DIRECTIONS.size()) {
        case 0:
            return easeIn(t);
        case 1:
            return 1 - easeIn(1 - t);
        default:
            return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
    }
}

void ReadValue(const DataNode& node, Ease& ease) {
    const std::string_view name = node.Text();
    ease = Ease::LINEAR;
    if (name == "LINEAR") return;

    for (const Family& family : FAMILIES) {
        for (std::string_view direction : DIRECTIONS) {
            ease = static_cast<Ease>(static_cast<int>(ease) + 1);
            if (name.starts_with(direction) && name.substr(direction.size()) == family.name) return;
        }
    }
    node.Fail("unknown ease '" + std::string(name) + "'");
}

}  // namespace skarvel
