/*
 * Turns layer names into indices: a name's place in the list of the settings file is its layer.
 * Each `NamedLayer` adds its name to one program-wide list as it is constructed, and the table
 * looks up that list when it is built. Conversions of constants, look-ups by name and reads from
 * data all go through this table.
 */
#include "engine/scene/layer.h"

#include <fmt/core.h>

#include "engine/base/per_run.h"
#include "engine/data/read_value.h"

namespace skarvel {
namespace {

constexpr const char* TABLE_FILE = "settings/layers.yaml";

/// Every `NamedLayer` of the program, in the order in which they were made. They live as long as the program.
std::vector<const char*>& NamedInCode() {
    // Built on first use, so constants in different source files can register themselves whatever
    // order those files are initialized in.
    static std::vector<const char*> names;
    return names;
}

std::optional<Layer> FindIn(const std::vector<std::string>& names, std::string_view name) {
    const auto match = std::ranges::find(names, name);
    if (match == names.end()) return std::nullopt;
    // The first match wins: in [A, B, B], B gives layer 1.
    return Layer(static_cast<int>(match - names.begin()));
}

struct LayerTable {
    LayerTable() {
        const DataNode list = DataNode::Load(TABLE_FILE);
        ReadValue(list, names);
        // `Layer` masks its index to 0..31, so a 33rd name, at index 32, would silently become
        // layer 0.
        if (names.size() > Layer::MAX_COUNT) list.Fail(fmt::format("there can be {} layers", Layer::MAX_COUNT));
        for (const char* name : NamedInCode()) Resolve(name);
    }

    Layer Resolve(const char* name) {
        const std::optional<Layer> layer = FindIn(names, name);
        if (!layer)
            throw DataError(fmt::format("data/{}: the layer '{}' that the code names is missing", TABLE_FILE, name));
        // Appending keeps this list parallel to `NamedInCode()`, so names must be resolved in that
        // list's order.
        return namedInCode.emplace_back(*layer);
    }

    std::vector<std::string> names;
    std::vector<Layer> namedInCode;  ///< By the place of each in `NamedInCode`.
};

}  // namespace

// The size is read before the name is added, so it equals the index that the name is about to get.
NamedLayer::NamedLayer(const char* name) : m_Name(name), m_Id(static_cast<int>(std::ssize(NamedInCode()))) {
    NamedInCode().push_back(name);
}

NamedLayer::operator Layer() const {
    LayerTable& table = PerRun<LayerTable>();
    // Only a layer named after the table has loaded, which no constant at namespace scope is, comes this way.
    while (std::ssize(table.namedInCode) <= m_Id) [[unlikely]] table.Resolve(NamedInCode()[table.namedInCode.size()]);
    return table.namedInCode[m_Id];
}

std::optional<Layer> Layer::Find(std::string_view name) {
    return FindIn(PerRun<LayerTable>().names, name);
}

void Layer::LoadTable() {
    PerRun<LayerTable>();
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
