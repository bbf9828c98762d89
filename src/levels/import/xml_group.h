#pragma once

#include <string>
#include <vector>

namespace skarvel {

/// A level file among the game's data.
struct LevelAsset {
    /// Every level file of a world, or of all worlds for the empty id, sorted by path.
    static std::vector<LevelAsset> OfWorld(const std::string& worldId);
    /// `path` starts inside `data/levels/`.
    static LevelAsset At(const std::string& path);

    bool operator==(const LevelAsset&) const = default;

    std::string name;  ///< Also the room's.
    std::string path;  ///< Inside the data folder.
};

/// The list of level groups, in the order of play.
class XMLGroup {
public:
    struct XMLGroupObject {
        bool operator==(const XMLGroupObject&) const = default;

        std::string m_GroupID;
        std::string m_WorldID;
        std::vector<LevelAsset> m_Xmls;
    };

    /// The list that the rooms' bake wrote.
    static XMLGroup Load();

    int CountLevels() const;
    int m_LevelCount() const;

    std::vector<XMLGroupObject> m_Groups;

private:
    mutable int _levelCount = 0;
};

}  // namespace skarvel
