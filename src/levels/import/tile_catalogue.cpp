/*
 * Gathers the placeable templates into categories, one per YAML file and named after that file.
 */
#include "levels/import/tile_catalogue.h"

#include "engine/data/data_files.h"

namespace skarvel {

TileCatalogue TileCatalogue::Load() {
    const std::string templates = "templates/";
    TileCatalogue catalogue;
    for (const std::string& file : DataFiles::List(templates + "tiles", ".yaml")) {
        TileDataCategory& category = catalogue.m_TileCatalogue.emplace_back(FileStem(file));
        // Names gets the path without its leading folder, so "templates/tiles/walls.yaml" is
        // passed as "tiles/walls.yaml".
        for (const std::string& name : Template::Names(file.substr(templates.size())))
            category.m_Tiles.push_back(Template::Named(name));
    }
    return catalogue;
}

}  // namespace skarvel
