#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace skarvel {

class DataNode;

/// One of the physics layers named in `data/settings/layers.yaml`. Code names one through a `NamedLayer`.
class Layer {
public:
    static constexpr int MAX_COUNT = 32;

    Layer() = default;
    explicit Layer(int index) : m_Index(index & (MAX_COUNT - 1)) {}

    /// For names that come from data or from a person; code uses a `NamedLayer`.
    static std::optional<Layer> Find(std::string_view name);
    /// Loads the table, which checks every `NamedLayer`: the engine does so as it starts.
    static void LoadTable();

    int Index() const { return m_Index; }
    /// Empty for an index without a name.
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

private:
    int m_Index = 0;
};

/// A layer that code names, declared once as a constant at namespace scope. All of them are looked up when the
/// layer table loads as the engine starts, so a misspelt name stops the game there, with the name, rather than when
/// its line first runs; after that, one costs an array read.
class NamedLayer {
public:
    explicit NamedLayer(const char* name);

    operator Layer() const;
    const char* Name() const { return m_Name; }

private:
    const char* m_Name;
    int m_Id;  ///< Its place among all the layers that code names.
};

/// A set of layers: `{ENEMY, SPIKES}` in place, or a `std::array` of named layers as a constant.
class LayerMask {
public:
    static const LayerMask ALL;

    constexpr LayerMask() = default;
    LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) *this = With(layer);
    }

    template <std::size_t Count>
    LayerMask(const std::array<NamedLayer, Count>& layers) {
        for (Layer layer : layers) *this = With(layer);
    }

    static constexpr LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.m_Bits = bits;
        return mask;
    }

    bool IsEmpty() const { return m_Bits == 0; }
    bool Has(Layer layer) const { return (m_Bits & Bit(layer)) != 0; }
    LayerMask With(Layer layer) const { return FromBits(m_Bits | Bit(layer)); }
    LayerMask Without(Layer layer) const { return FromBits(m_Bits & ~Bit(layer)); }
    bool operator==(const LayerMask&) const = default;

private:
    static std::uint32_t Bit(Layer layer) { return 1u << layer.Index(); }

    std::uint32_t m_Bits = 0;
};

inline constexpr LayerMask LayerMask::ALL = LayerMask::FromBits(~0u);

void ReadValue(const DataNode& node, Layer& layer);
void ReadValue(const DataNode& node, LayerMask& mask);  ///< A list of names, or `all`.

}  // namespace skarvel
