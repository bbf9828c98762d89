#pragma once

#include <string>
#include <string_view>

namespace skarvel {

class DataNode;

/// A handle to a surface named in `data/settings/collisions.yaml`. Colliders of one material hold equal handles.
class PhysicsMaterial {
public:
    struct Surface {
        std::string name;
        float friction = 0.4f;  ///< A contact has the geometric mean of its two sides'.
        float bounce = 0;       ///< The share of the speed that an impact gives back; the greater side's counts.
    };

    PhysicsMaterial() = default;
    explicit PhysicsMaterial(const Surface& surface) : m_Surface(&surface) {}

    /// False for the plain surface of a collider that names no material.
    explicit operator bool() const { return m_Surface != nullptr; }
    bool operator==(const PhysicsMaterial&) const = default;

    float Friction() const { return m_Surface ? m_Surface->friction : Surface().friction; }
    float Bounce() const { return m_Surface ? m_Surface->bounce : Surface().bounce; }

private:
    const Surface* m_Surface = nullptr;
};

/// A material's name; an empty value is none.
void ReadValue(const DataNode& node, PhysicsMaterial& material);

}  // namespace skarvel
