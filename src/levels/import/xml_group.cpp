/*
 * Reads the ordered list of level groups and turns its room names into level files. Load hands
 * each group's node to ReadGroup, which builds the paths through LevelAsset::At and reports a room
 * whose file does not exist. The level count is worked out on first use.
 */
#include "levels/import/xml_group.h"

#include "engine/data/data_files.h"
#include "engine/data/read_value.h"

namespace skarvel {
namespace {

const std::string LEVELS_FOLDER = "levels/";

XMLGroup::XMLGroupObject ReadGroup(const DataNode& node) {
    node.AllowOnlyKeys({"m_GroupID", "m_WorldID", "m_Xmls"});
    XMLGroup::XMLGroupObject group{node["m_GroupID"].Text(), node["m_WorldID"].Text()};
    for (const DataNode& room : node["m_Xmls"].Items()) {
        // World "w1" and room "a" give the path "levels/w1/a.xml".
        group.m_Xmls.push_back(LevelAsset::At(group.m_WorldID + "/" + room.Text() + ".xml"));
        if (!DataFiles::Exists(group.m_Xmls.back().path)) room.Fail("there is no level file for '" + room.Text() + "'");
    }
    return group;
}

}  // namespace

std::vector<LevelAsset> LevelAsset::OfWorld(const std::string& worldId) {
    std::vector<LevelAsset> assets;
    for (const std::string& path : DataFiles::List(LEVELS_FOLDER + worldId, ".xml"))
        assets.push_back({FileStem(path), path});
    return assets;
}

LevelAsset LevelAsset::At(const std::string& path) {
    return {FileStem(path), LEVELS_FOLDER + path};
}

XMLGroup XMLGroup::Load() {
    const DataNode file = DataNode::Load(LEVELS_FOLDER + "groups.yaml");
    XMLGroup list;
    for (const DataNode& group : file["m_Groups"].Items()) list.m_Groups.push_back(ReadGroup(group));
    return list;
}

int XMLGroup::CountLevels() const {
    int count = 0;
    for (const XMLGroupObject& group : m_Groups) count += static_cast<int>(group.m_Xmls.size());
    return count;
}

// Zero stands for not counted yet, so the groups must be complete before the first call: a count
// above zero is kept and later additions do not change it.
int XMLGroup::m_LevelCount() const {
    if (_levelCount == 0) _levelCount = CountLevels();
    return _levelCount;
}

}  // namespace skarvel
