/*
 * Turns the keys of a data node into a list sorted by time, and folds times past the last key back
 * into the range for the wrapping modes.
 */
#include "engine/anim/keys.h"

#include <cmath>

namespace skarvel {
namespace {

// An empty result means that the value jumps, which "HOLD" asks for.
std::optional<Ease> ReadBlend(const DataNode& map, std::optional<Ease> fallback) {
    const DataNode* ease = map.Find("ease");
    if (!ease) return fallback;
    if (ease->Text() == "HOLD") return std::nullopt;
    return ease->As<Ease>();
}

}  // namespace

std::vector<KeyNode> ReadKeyNodes(const DataNode& node) {
    if (!node.IsMap()) return {{0, &node, std::nullopt}};

    const std::optional<Ease> blend = ReadBlend(node, Ease::LINEAR);
    std::vector<KeyNode> keys;
    for (const DataNode& entry : node.Entries()) {
        // These two are settings that share the map with the keys; any other key must be a time.
        if (entry.Key() == "ease" || entry.Key() == "wrap") continue;
        KeyNode key{entry.Inner(entry.Key()).As<float>(), &entry, blend};
        if (entry.IsMap()) {
            entry.AllowOnlyKeys({"to", "ease"});
            key.value = &entry["to"];
            key.ease = ReadBlend(entry, blend);
        }
        keys.push_back(key);
    }
    if (keys.empty()) node.Fail("there must be at least one key");
    std::ranges::stable_sort(keys, {}, &KeyNode::time);
    return keys;
}

// With keys from 0 to 2, a time of 2.5 becomes 0.5 for LOOP and 1.5 for PING_PONG. A single key
// has no span, and fmod by 0 would give NaN.
float WrapTime(Wrap wrap, float time, float first, float last) {
    const float span = last - first;
    if (span <= 0 || time <= last) return time;
    if (wrap == Wrap::LOOP) return first + std::fmod(time - first, span);
    return last - std::abs(std::fmod(time - first, 2 * span) - span);
}

Keys<Vec2> ReadScaleKeys(const DataNode& node) {
    return Keys<Vec2>::Read(
        node, [](const DataNode& value) { return value.IsText() ? Vec2::ONE * value.As<float>() : value.As<Vec2>(); });
}

}  // namespace skarvel
