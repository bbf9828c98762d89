/*
 * Checks the names of sounds against the clip lists, both for data and for code. Data comes
 * through ReadValue, which fails on the node that holds a wrong name. Names in code go to CodeName
 * along with a NameKind, which joins a label, a folder and a lookup.
 */
#include "core/sound/sound_tag.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/data/data_node.h"

namespace skarvel {
namespace {

bool HasTag(const std::vector<TaggedClips>& clips, std::string_view tag) {
    return std::ranges::find(clips, tag, &TaggedClips::tag) != clips.end();
}

const NameKind& Effects() {
    // Built on the first call, so constants initialised in other files can use it whatever order
    // the files initialise in.
    static const NameKind kind("sound", "assets/sounds",
                               [](std::string_view tag) { return HasTag(AudioClips::Effects(), tag); });
    return kind;
}

const NameKind& Music() {
    static const NameKind kind("music", "assets/music",
                               [](std::string_view tag) { return HasTag(AudioClips::Music(), tag); });
    return kind;
}

const NameKind& Clips() {
    static const NameKind kind("sound clip", "assets/sounds", [](std::string_view name) {
        // Clip names lie one level below the tags, so this looks inside every effect and stops at
        // the first match.
        return std::ranges::any_of(AudioClips::Effects(), [name](const TaggedClips& tagged) {
            return std::ranges::find(tagged.clips, name, &AudioClip::Name) != tagged.clips.end();
        });
    });
    return kind;
}

}  // namespace

void ReadValue(const DataNode& node, SoundTag& tag) {
    tag.name = node.Text();
    if (!tag.IsEmpty() && !HasTag(AudioClips::Effects(), tag.name))
        node.Fail("there is no sound \"" + tag.name + "\" in assets/sounds");
}

SoundName::SoundName(const char* text) : CodeName(Effects(), text) {}

MusicName::MusicName(const char* text) : CodeName(Music(), text) {}

SoundClipName::SoundClipName(const char* text) : CodeName(Clips(), text) {}

}  // namespace skarvel
