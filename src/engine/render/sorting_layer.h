#pragma once

#include <string>
#include <string_view>

#include "engine/data/code_names.h"

namespace skarvel {

class DataNode;

/// A sorting layer that code names, declared once as a constant at namespace scope and checked as the game starts.
class SortingLayerName : public CodeName {
public:
    explicit SortingLayerName(const char* text);
};

/// One of the bands of `data/settings/sorting_layers.yaml`; a later one is drawn over an earlier one.
/// Code names one through a constant: `renderer.sortingLayer = sorting::EFFECTS`.
class SortingLayer {
public:
    /// The layer called "Default".
    SortingLayer();
    SortingLayer(const SortingLayerName& name) : SortingLayer(std::string_view(name)) {}
    /// For names that come from data. Throws a `DataError` for an unknown name.
    explicit SortingLayer(std::string_view name);
    SortingLayer(const char* name) = delete;

    int Index() const { return m_Index; }
    /// Drawn after the screen effects, and so untouched by them.
    bool IsOverlay() const;
    bool operator==(const SortingLayer&) const = default;

private:
    int m_Index;
};

void ReadValue(const DataNode& node, SortingLayer& layer);

/// The layers that the engine itself names.
namespace sorting {

inline const SortingLayerName UI{"UI"};
inline const SortingLayerName TOP{"Top"};  ///< Over the transitions.

}  // namespace sorting

}  // namespace skarvel
