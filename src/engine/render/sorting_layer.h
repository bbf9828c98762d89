#pragma once

#include <string>
#include <string_view>

namespace skarvel {

class DataNode;

/// One of the bands of `data/settings/sorting_layers.yaml`; a later one is drawn over an earlier one.
/// A name converts to it: `renderer.sortingLayer = "Effects"`.
class SortingLayer {
public:
    /// The layer called "Default".
    SortingLayer();
    /// Throws a `DataError` for an unknown name.
    SortingLayer(std::string_view name);
    SortingLayer(const char* name) : SortingLayer(std::string_view(name)) {}

    int Index() const { return m_Index; }
    /// Drawn after the screen effects, and so untouched by them.
    bool IsOverlay() const;
    bool operator==(const SortingLayer&) const = default;

private:
    int m_Index;
};

void ReadValue(const DataNode& node, SortingLayer& layer);

}  // namespace skarvel
