# The bake knows by itself what is out of date. Every build folder shares its output.
add_custom_target(bake ALL
    COMMAND ${CMAKE_SOURCE_DIR}/tools/bake/bake ${CMAKE_SOURCE_DIR}/build/baked
    COMMENT "Baking sprites, music and sounds")

# The fonts are the system's. Links beside the baked assets let the game find them like any other.
file(MAKE_DIRECTORY ${CMAKE_SOURCE_DIR}/build/baked/fonts)
foreach(font unifont unifont_jp)
    find_file(FONT_${font} ${font}.otf PATH_SUFFIXES share/fonts/opentype/unifont REQUIRED)
    file(CREATE_LINK ${FONT_${font}} ${CMAKE_SOURCE_DIR}/build/baked/fonts/${font}.otf SYMBOLIC)
endforeach()
