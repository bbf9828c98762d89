#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skarvel {

/// The rate of every baked clip, and of the mixer.
constexpr int SAMPLE_RATE_HZ = 44100;

/// A cheap handle to a baked effect or piece of music, or to none. The samples are not read until they are heard.
class AudioClip {
public:
    struct Info {
        std::string name;
        std::string file;  ///< Inside the folder of baked assets.
        std::int64_t frames = 0;
    };

    AudioClip() = default;
    explicit AudioClip(const Info& info) : m_Info(&info) {}

    explicit operator bool() const { return m_Info != nullptr; }
    bool operator==(const AudioClip&) const = default;

    // Only for a handle that holds a clip.
    const std::string& Name() const { return m_Info->name; }
    const std::string& File() const { return m_Info->file; }
    float Seconds() const { return static_cast<float>(m_Info->frames) / SAMPLE_RATE_HZ; }

private:
    const Info* m_Info = nullptr;
};

/// A tag and its clips, of which there is at least one.
struct TaggedClips {
    std::string tag;
    std::vector<AudioClip> clips;
};

/// What the bake has made, in the order of its indexes. The handles last as long as the run.
class AudioClips {
public:
    static const std::vector<TaggedClips>& Effects();
    static const std::vector<TaggedClips>& Music();
};

}  // namespace skarvel
