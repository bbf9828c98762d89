#include "engine/scene/layer.h"

#include <fmt/core.h>

#include "engine/base/per_run.h"
#include "engine/data/read_value.h"

namespace skarvel {
namespace {

struct LayerTable {
    LayerTable() {
        const DataNode list = DataNode::Load("settings/layers.yaml");
        ReadValue(list, names);
        if (names.size() > Layer::MAX_COUNT) list.Fail(fmt::format("there can be {} layers", Layer::MAX_COUNT));
    }

    std::vector<std::string> names;
};

}  // namespace

Layer::Layer(const char* name) {
    const std::optional<Layer> layer = Find(name);
    if (!layer) throw DataError(fmt::format("data/settings/layers.yaml: the layer '{}' is missing", name));
    *this = *layer;
}

std::optional<Layer> Layer::Find(std::string_view name) {
    const auto& names = PerRun<LayerTable>().names;
    const auto match = std::ranges::find(names, name);
    if (match == names.end()) return std::nullopt;
    return Layer(static_cast<int>(match - names.begin()));
}

const std::string& Layer::Name() const {
    static const std::string unnamed;
    const auto& names = PerRun<LayerTable>().names;
    return m_Index < std::ssize(names) ? names[m_Index] : unnamed;
}

void ReadValue(const DataNode& node, Layer& layer) {
    const std::optional<Layer> named = Layer::Find(node.Text());
    if (!named) node.Fail(fmt::format("unknown layer '{}'", node.Text()));
    layer = *named;
}

void ReadValue(const DataNode& node, LayerMask& mask) {
    const bool isAll = node.IsText() && node.Text() == "all";
    mask = isAll ? LayerMask::ALL : LayerMask();
    if (isAll) return;
    for (const DataNode& item : node.Items()) mask = mask.With(item.As<Layer>());
}

}  // namespace skarvel
