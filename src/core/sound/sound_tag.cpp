#include "core/sound/sound_tag.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/data/data_node.h"

namespace skarvel {

void ReadValue(const DataNode& node, SoundTag& tag) {
    tag.name = node.Text();
    const std::vector<TaggedClips>& effects = AudioClips::Effects();
    if (!tag.IsEmpty() && std::ranges::find(effects, tag.name, &TaggedClips::tag) == effects.end())
        node.Fail("there is no sound \"" + tag.name + "\" in assets/sounds");
}

}  // namespace skarvel
