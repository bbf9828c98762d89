/*
 * Layer names are read from the settings into one list, the scene's first and the overlay's after
 * them, so a name's position is its drawing order. A `SortingLayer` carries just that position,
 * and one comparison with the first overlay position tells the two groups apart. Names from data
 * fail at their node when the list lacks them.
 */
#include "engine/render/sorting_layer.h"

#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/data/read_value.h"

namespace skarvel {
namespace {

struct LayerTable {
    LayerTable() {
        const DataNode file = DataNode::Load("settings/sorting_layers.yaml");
        file.AllowOnlyKeys({"scene", "overlay"});
        ReadValue(file["scene"], names);
        // Taken between the two groups: with three scene layers it is 3, the index that the first
        // overlay name then gets.
        firstOverlay = static_cast<int>(names.size());
        for (const DataNode& name : file["overlay"].Items()) names.push_back(name.Text());
        // Needs the full list, so it comes last. Settings without a "Default" layer throw here.
        defaultIndex = IndexOf("Default");
    }

    int IndexOf(std::string_view name) const {
        const auto found = std::ranges::find(names, name);
        if (found == names.end()) throw DataError("there is no sorting layer \"" + std::string(name) + "\"");
        return static_cast<int>(found - names.begin());
    }

    std::vector<std::string> names;
    int firstOverlay = 0;
    int defaultIndex = 0;
};

bool IsKnown(std::string_view name) {
    return std::ranges::find(PerRun<LayerTable>().names, name) != PerRun<LayerTable>().names.end();
}

const NameKind& SortingLayers() {
    // Built on first use, because constants at namespace scope in other source files call this
    // during static initialization, whose order across files is not fixed.
    static const NameKind kind("sorting layer", "data/settings/sorting_layers.yaml", IsKnown);
    return kind;
}

}  // namespace

SortingLayerName::SortingLayerName(const char* text) : CodeName(SortingLayers(), text) {}

SortingLayer::SortingLayer() : m_Index(PerRun<LayerTable>().defaultIndex) {}

SortingLayer::SortingLayer(std::string_view name) : m_Index(PerRun<LayerTable>().IndexOf(name)) {}

bool SortingLayer::IsOverlay() const {
    return m_Index >= PerRun<LayerTable>().firstOverlay;
}

void ReadValue(const DataNode& node, SortingLayer& layer) {
    const std::string_view name = node.Text();
    try {
        // An unknown name throws before the assignment, so `layer` keeps its old value.
        layer = SortingLayer(name);
    } catch (const DataError& unknown) {
        node.Fail(unknown.what());
    }
}

}  // namespace skarvel
