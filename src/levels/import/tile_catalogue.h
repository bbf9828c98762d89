#pragma once

#include <string>
#include <vector>

#include "core/utils/serializable_dictionary.h"
#include "engine/scene/template.h"

namespace skarvel {

class SymbolTemplateDictionary : public SerializableDictionary<std::string, Template> {};

/// The templates that a level file may place, each by its name.
struct TileCatalogue {
    struct TileDataCategory {
        std::string m_CategoryID;
        std::vector<Template> m_Tiles;
    };

    /// One category for each file under `data/templates/tiles/`.
    static TileCatalogue Load();

    std::vector<TileDataCategory> m_TileCatalogue;
};

}  // namespace skarvel
