#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/color.h"

namespace skarvel {

class DataNode;

enum class MaskRole {
    NONE,
    SHAPE,   ///< Not drawn: it adds its alpha to the mask of its "_Layer" (1 to 4).
    INSIDE,  ///< Shows only where that mask is.
};

constexpr auto EnumNames(MaskRole) {
    return std::array{"NONE", "SHAPE", "INSIDE"};
}

/// How a material draws; `docs/drawing.md` tells what data may say.
struct MaterialStyle {
    bool additive = false;
    MaskRole mask = MaskRole::NONE;

    // As a full-screen pass, it washes the picture with a colour.
    Color wash = Color::CLEAR;
    float washAtCenter = 1;    ///< The share of the wash that reaches the middle of the picture.
    bool clearsAtOne = false;  ///< "_Alpha" counts the picture rather than the wash.
};

/// A handle to one of the materials in `data/materials/`: a style, and numbers by name that code may change.
/// Copies of a handle share their numbers. No material draws plainly, has no properties and ignores what is set.
class Material {
public:
    Material() = default;

    /// Throws a `DataError` for an unknown name.
    static Material Named(std::string_view name);
    /// The same material with numbers of its own.
    Material Clone() const;

    explicit operator bool() const { return m_State != nullptr; }
    bool operator==(const Material&) const = default;

    const MaterialStyle& Style() const;
    bool HasProperty(std::string_view name) const;
    float GetFloat(std::string_view name, float fallback = 0) const;
    /// Adds the property when it is new.
    void SetFloat(std::string_view name, float value) const;
    void SetInt(std::string_view name, int value) const { SetFloat(name, static_cast<float>(value)); }

private:
    struct State {
        MaterialStyle style;
        std::vector<std::pair<std::string, float>> properties;
    };

    static Material Read(const DataNode& definition);
    float* FindProperty(std::string_view name) const;

    std::shared_ptr<State> m_State;
};

/// A material's name; an empty value is no material.
void ReadValue(const DataNode& node, Material& material);

}  // namespace skarvel
