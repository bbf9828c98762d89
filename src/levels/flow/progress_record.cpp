/*
 * Keeps one completion for each group, in the importer's order, and converts the record from and
 * to its saved text. Saved entries go through Raise, so loading obeys the same limits as a later
 * call.
 */
#include "levels/flow/progress_record.h"

#include <fmt/core.h>

#include <algorithm>

#include "levels/import/map_importer.h"

namespace skarvel {

ProgressRecord::ProgressRecord(const MapImporter& importer, std::string_view saved) {
    for (const MapImporter::GroupRecord& group : importer.m_LevelGroupAsset.m_Groups)
        m_Entries.push_back({importer.GetWorldIndex(group.m_WorldID), group.m_GroupID});
    // The saved world is ignored, as the importer supplies it. An entry that does not split into
    // exactly three fields, such as one whose group id holds a "-", is skipped.
    for (const std::string& entry : Split(saved, ',')) {
        const std::vector<std::string> fields = Split(entry, '-');
        if (fields.size() == 3) Raise(fields[1], ParseInt(fields[2]).value_or(NOT_REACHED));
    }
}

void ProgressRecord::Raise(std::string_view groupId, int completion) {
    const auto entry = std::ranges::find(m_Entries, groupId, &Entry::groupId);
    // The current completion is the lower bound: at 1, a 0 leaves 1 and a 7 gives 2.
    if (entry != m_Entries.end()) entry->completion = Clamp(completion, entry->completion, ALL_GEMS);
}

bool ProgressRecord::HasAllGems() const {
    return std::ranges::all_of(m_Entries, [](const Entry& entry) { return entry.completion == ALL_GEMS; });
}

const std::string& ProgressRecord::FurthestOpenGroup() const {
    std::size_t open = 0;
    // Gaps do not matter: completions 1, 0, 2, 0 open the fourth group.
    for (std::size_t index = 0; index < m_Entries.size(); ++index)
        if (m_Entries[index].completion != NOT_REACHED) open = index + 1;
    return m_Entries.at(std::min(open, m_Entries.size() - 1)).groupId;
}

std::string ProgressRecord::Text() const {
    std::string text;
    for (const Entry& entry : m_Entries) text += fmt::format("{}-{}-{},", entry.world, entry.groupId, entry.completion);
    return text;
}

}  // namespace skarvel
