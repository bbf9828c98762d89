/*
 * Reads the baked indexes of sounds and music into rows of tagged clips. Both sit in one per-run
 * Indexes, so asking for either builds both, and a bad line in one fails the other too. An index
 * that cannot be read counts as empty.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/data/data_error.h"
#include "engine/data/data_files.h"

namespace skarvel {
namespace {

class ClipIndex {
public:
    explicit ClipIndex(const std::string& folder) {
        const std::string path = DataFiles::BakedPath(folder + "/index.txt");
        int lineNumber = 0;
        for (const std::string& line : Split(ReadFile(path).value_or(""), '\n')) {
            ++lineNumber;
            if (!line.empty() && !AddClip(folder, Split(line, '\t')))
                throw DataError(fmt::format("{}:{}: expected a tag, a name, a file and a length", path, lineNumber));
        }
    }

    const std::vector<TaggedClips>& Rows() const { return m_Rows; }

private:
    enum Column { TAG, NAME, FILE, FRAMES, COLUMN_COUNT };

    bool AddClip(const std::string& folder, const std::vector<std::string>& cells) {
        // A wrong number of cells or an unreadable length becomes 0 frames, so the one check below
        // refuses them all.
        const int frames = cells.size() == COLUMN_COUNT ? ParseInt(cells[FRAMES]).value_or(0) : 0;
        if (frames <= 0) return false;
        const AudioClip::Info info{cells[NAME], folder + "/" + cells[FILE], frames};
        // Only neighbouring lines share a row: the tags a, a, b, a give three rows.
        if (m_Rows.empty() || m_Rows.back().tag != cells[TAG]) m_Rows.push_back({cells[TAG], {}});
        // The handle points into m_Clips, not at the local info. A name met again keeps its first
        // file and length.
        m_Rows.back().clips.emplace_back(m_Clips.try_emplace(info.name, info).first->second);
        return true;
    }

    NameMap<AudioClip::Info> m_Clips;  ///< Tags that share a clip get equal handles.
    std::vector<TaggedClips> m_Rows;
};

struct Indexes {
    ClipIndex effects{"sounds"};
    ClipIndex music{"music"};
};

}  // namespace

const std::vector<TaggedClips>& AudioClips::Effects() {
    return PerRun<Indexes>().effects.Rows();
}

const std::vector<TaggedClips>& AudioClips::Music() {
    return PerRun<Indexes>().music.Rows();
}

}  // namespace skarvel
