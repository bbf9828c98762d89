#pragma once

#include "engine/math/color.h"
#include "engine/math/vec2.h"

namespace skarvel {

/// A pair of shaders. It is compiled on first use, so that the first picture waits only for those it needs.
class Program {
public:
    /// The vertex attributes "position", "texel" and "color".
    enum Attribute : unsigned { POSITION, TEXEL, COLOR };

    Program(const char* vertexSource, const char* fragmentSource)
        : m_VertexSource(vertexSource), m_FragmentSource(fragmentSource) {}
    Program(const Program&) = delete;
    ~Program();

    /// Throws a `PlatformError` when the driver refuses the shaders.
    void Use();

    // Uniforms of the program in use. One that it lacks is ignored.
    void Set(const char* name, int value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Color value) const;

private:
    void Link();

    const char* m_VertexSource;
    const char* m_FragmentSource;
    unsigned m_Id = 0;
};

}  // namespace skarvel
