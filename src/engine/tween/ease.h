#pragma once

namespace skarvel {

class DataNode;

/// The shape of a movement over time. IN starts slowly, OUT ends slowly, IN_OUT does both.
// clang-format off
enum class Ease {
    LINEAR,
    IN_SINE, OUT_SINE, IN_OUT_SINE,
    IN_QUAD, OUT_QUAD, IN_OUT_QUAD,
    IN_CUBIC, OUT_CUBIC, IN_OUT_CUBIC,
    IN_QUART, OUT_QUART, IN_OUT_QUART,
    IN_EXPO, OUT_EXPO, IN_OUT_EXPO,
    IN_BACK, OUT_BACK, IN_OUT_BACK,
    IN_ELASTIC, OUT_ELASTIC, IN_OUT_ELASTIC,
    IN_BOUNCE, OUT_BOUNCE, IN_OUT_BOUNCE,
};
// clang-format on

/// How far along a movement is when `t` (0 to 1) of its time has passed. BACK and ELASTIC overshoot 0..1.
float Eased(Ease ease, float t);

/// Data names an ease as the code does: `OUT_BACK`.
void ReadValue(const DataNode& node, Ease& ease);

}  // namespace skarvel
