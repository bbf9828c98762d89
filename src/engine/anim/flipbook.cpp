/*
 * Reads frame lists from data and finds the frame that a flipbook shows at a given time.
 */
#include "engine/anim/flipbook.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "engine/data/read_value.h"

namespace skarvel {
namespace {

std::vector<Sprite> FramesNamed(const DataNode& name) {
    return name.As<std::vector<Sprite>>();
}

bool IsFrameNumber(const DataNode& item) {
    return ParseInt(item.Text()).has_value();
}

}  // namespace

void ReadValue(const DataNode& node, FrameList& frames) {
    frames = node.IsText() ? FrameList{FramesNamed(node)} : FrameList{};
    if (node.IsText()) return;

    std::vector<Sprite> named;
    const std::vector<DataNode>& items = node.Items();
    for (auto item = items.begin(); item != items.end(); ++item) {
        // With "run", 2, 0 this adds the third and then the first frame of "run". A negative
        // number turns huge as a size_t, and a number before any name meets an empty `named`, so
        // the one check below catches both.
        if (IsFrameNumber(*item)) {
            const auto number = static_cast<size_t>(item->As<int>());
            if (number >= named.size()) item->Fail("there is no frame " + item->Text());
            frames.push_back(named[number]);
            continue;
        }
        named = FramesNamed(*item);
        // A name followed by a number adds nothing itself; only the picked frames count.
        const bool picksFollow = item + 1 != items.end() && IsFrameNumber(item[1]);
        if (!picksFollow) frames.insert(frames.end(), named.begin(), named.end());
    }
}

Sprite Flipbook::At(float seconds) const {
    if (frames.empty()) return {};
    // Keeps a time that should fall exactly on a frame from landing just short of it.
    constexpr float SLACK_FRAMES = 1e-3f;
    // The cast cuts off the fraction, so a product of 2.9999 would show frame 2 instead of 3.
    const auto frame = static_cast<size_t>(std::max(seconds, 0.0f) * fps + SLACK_FRAMES);
    return frames[loop ? frame % frames.size() : std::min(frame, frames.size() - 1)];
}

float ReadFps(const DataNode& map, float fallback) {
    // Seconds() divides by this rate, so zero must not get through.
    const float fps = map.Get("fps", fallback);
    if (fps <= 0) map.Fail("fps must be above 0");
    return fps;
}

}  // namespace skarvel
