#pragma once

// All colours are premultiplied. On a software renderer each line of a fragment shader is paid for in every pixel,
// so there is a small shader for each job rather than one with switches.

namespace skarvel {

inline constexpr const char* QUAD_VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec2 texel;
attribute vec4 color;
uniform vec2 targetSize;
uniform vec2 textureSize;
varying vec2 uv;
varying vec2 onTarget;
varying vec4 tint;
void main() {
    uv = texel / textureSize;
    onTarget = position / targetSize;
    tint = color;
    gl_Position = vec4(onTarget * 2.0 - 1.0, 0.0, 1.0);
})";

/// Smooths only across the one screen pixel where two texels meet, so strokes stay sharp and even at any size.
inline constexpr const char* GLYPH_SHADER = R"(
#extension GL_OES_standard_derivatives : enable
precision highp float;
uniform sampler2D picture;
uniform vec2 textureSize;
varying vec2 uv;
varying vec4 tint;
void main() {
    vec2 texel = uv * textureSize;
    vec2 seam = floor(texel + 0.5);
    texel = seam + clamp((texel - seam) / min(fwidth(texel), 1.0), -0.5, 0.5);
    gl_FragColor = tint * texture2D(picture, texel / textureSize).a;
})";

// Each job's shader comes in two kinds that differ only in where a texel's colour comes from, `Colour`: a picture in
// full colour, or a page of sprites, which holds an index a pixel into its palette so that it takes a quarter of the
// memory. The index lands in the middle of its colour's texel, which is then read exactly.
#define SKARVEL_FULL_COLOUR                \
    "precision highp float;\n"             \
    "uniform sampler2D picture;\n"         \
    "vec4 Colour(vec2 uv) {\n"             \
    "    return texture2D(picture, uv);\n" \
    "}\n"

#define SKARVEL_PAGE_COLOUR                                                         \
    "precision highp float;\n"                                                      \
    "uniform sampler2D picture;\n"                                                  \
    "uniform sampler2D palette;\n"                                                  \
    "vec4 Colour(vec2 uv) {\n"                                                      \
    "    float index = texture2D(picture, uv).a * (255.0 / 256.0) + 0.5 / 256.0;\n" \
    "    return texture2D(palette, vec2(index, 0.5));\n"                            \
    "}\n"

#define SKARVEL_SPRITE                        \
    "varying vec2 uv;\n"                      \
    "varying vec4 tint;\n"                    \
    "void main() {\n"                         \
    "    gl_FragColor = Colour(uv) * tint;\n" \
    "}\n"

#define SKARVEL_MASK_SHAPE                                  \
    "uniform vec4 channel;\n"                               \
    "varying vec2 uv;\n"                                    \
    "varying vec4 tint;\n"                                  \
    "void main() {\n"                                       \
    "    gl_FragColor = channel * Colour(uv).a * tint.a;\n" \
    "}\n"

#define SKARVEL_MASKED                                                                   \
    "uniform sampler2D masks;\n"                                                         \
    "uniform vec4 channel;\n"                                                            \
    "varying vec2 uv;\n"                                                                 \
    "varying vec2 onTarget;\n"                                                           \
    "varying vec4 tint;\n"                                                               \
    "void main() {\n"                                                                    \
    "    gl_FragColor = Colour(uv) * tint * dot(texture2D(masks, onTarget), channel);\n" \
    "}\n"

inline constexpr const char* SPRITE_SHADER = SKARVEL_FULL_COLOUR SKARVEL_SPRITE;
inline constexpr const char* MASK_SHAPE_SHADER = SKARVEL_FULL_COLOUR SKARVEL_MASK_SHAPE;
inline constexpr const char* MASKED_SHADER = SKARVEL_FULL_COLOUR SKARVEL_MASKED;
inline constexpr const char* PAGE_SPRITE_SHADER = SKARVEL_PAGE_COLOUR SKARVEL_SPRITE;
inline constexpr const char* PAGE_MASK_SHAPE_SHADER = SKARVEL_PAGE_COLOUR SKARVEL_MASK_SHAPE;
inline constexpr const char* PAGE_MASKED_SHADER = SKARVEL_PAGE_COLOUR SKARVEL_MASKED;

#undef SKARVEL_FULL_COLOUR
#undef SKARVEL_PAGE_COLOUR
#undef SKARVEL_SPRITE
#undef SKARVEL_MASK_SHAPE
#undef SKARVEL_MASKED

/// `position` runs from -1 to 1.
inline constexpr const char* SCREEN_VERTEX_SHADER = R"(
attribute vec2 position;
varying vec2 fromCenter;
void main() {
    fromCenter = position;
    gl_Position = vec4(position, 0.0, 1.0);
})";

inline constexpr const char* WASH_SHADER = R"(
precision highp float;
uniform vec4 washAtCenter;
uniform vec4 washAtCorners;
varying vec2 fromCenter;
void main() {
    gl_FragColor = mix(washAtCenter, washAtCorners, 0.5 * dot(fromCenter, fromCenter));
})";

inline constexpr const char* RESAMPLE_SHADER = R"(
precision highp float;
uniform sampler2D picture;
uniform vec2 fringe;
uniform vec4 washAtCenter;
uniform vec4 washAtCorners;
varying vec2 fromCenter;
void main() {
    float outward = dot(fromCenter, fromCenter);
    vec2 uv = fromCenter * 0.5 + 0.5;
    vec2 shift = fringe * fromCenter * outward;
    vec3 scene = texture2D(picture, uv + shift).rgb;
    scene.r = texture2D(picture, uv - shift).r;
    vec4 wash = mix(washAtCenter, washAtCorners, 0.5 * outward);
    gl_FragColor = vec4(wash.rgb + scene * (1.0 - wash.a), 1.0);
})";

}  // namespace skarvel
