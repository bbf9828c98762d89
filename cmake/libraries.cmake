find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(box2d REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
pkg_check_modules(BACK_ENDS REQUIRED IMPORTED_TARGET sdl2 libpng glesv2 freetype2 vorbisfile yaml-cpp)

set(ENGINE_LIBRARIES PkgConfig::BACK_ENDS box2d::box2d)
set(GAME_LIBRARIES nlohmann_json::nlohmann_json pugixml::pugixml)
