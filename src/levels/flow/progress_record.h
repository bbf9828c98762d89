#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skarvel {

class MapImporter;

/// How far each group has been played. Saved, it is "world-group-completion," for each group in order.
class ProgressRecord {
public:
    static constexpr int NOT_REACHED = 0;
    static constexpr int GEMS_LEFT = 1;
    static constexpr int ALL_GEMS = 2;

    /// Has one entry for each of the game's groups, whatever `saved` is: what cannot be read there is not reached.
    ProgressRecord(const MapImporter& importer, std::string_view saved);

    /// Never lowers a completion. An unknown group changes nothing.
    void Raise(std::string_view groupId, int completion);
    bool HasAllGems() const;
    /// The group after the last one finished, or the game's last.
    const std::string& FurthestOpenGroup() const;
    std::string Text() const;

private:
    struct Entry {
        int world;
        std::string groupId;
        int completion = NOT_REACHED;
    };

    std::vector<Entry> m_Entries;
};

}  // namespace skarvel
