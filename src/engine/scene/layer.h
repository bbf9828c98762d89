#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace skarvel {

class DataNode;

/// One of the physics layers named in `data/settings/layers.yaml`. A name converts to it: `layer == "Player"`.
class Layer {
public:
    static constexpr int MAX_COUNT = 32;

    Layer() = default;
    /// Throws a `DataError` for an unknown name.
    Layer(const char* name);
    explicit Layer(int index) : m_Index(index & (MAX_COUNT - 1)) {}

    static std::optional<Layer> Find(std::string_view name);

    int Index() const { return m_Index; }
    /// Empty for an index without a name.
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

private:
    int m_Index = 0;
};

/// A set of layers: `{"Enemy", "Spikes"}` in place, or a `constexpr std::array` of names as a constant.
class LayerMask {
public:
    static const LayerMask ALL;

    constexpr LayerMask() = default;
    LayerMask(std::initializer_list<Layer> layers) {
        for (Layer layer : layers) *this = With(layer);
    }

    template <std::size_t Count>
    LayerMask(const std::array<const char*, Count>& names) {
        for (const char* name : names) *this = With(name);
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
