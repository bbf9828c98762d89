# The bake knows by itself what is out of date. Every build folder shares its output.
add_custom_target(bake ALL
    COMMAND ${CMAKE_SOURCE_DIR}/tools/bake/bake ${CMAKE_SOURCE_DIR}/build/baked
    COMMENT "Baking sprites, music and sounds")
