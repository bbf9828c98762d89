#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace skarvel {

/// Names an animator state by a hash, which a `constexpr` constant works out once. "Run" and "Base Layer.Run" are the
/// same state. It only points at its text, so keep one only of a literal.
class StateName {
public:
    constexpr StateName(const char* text) : StateName(std::string_view(text)) {}
    StateName(const std::string& text) : StateName(std::string_view(text)) {}
    constexpr StateName(std::string_view text) : m_Text(text) {
        if (!text.starts_with(LAYER)) Hash(LAYER);
        Hash(text);
    }

    constexpr std::string_view Text() const { return m_Text; }
    constexpr std::uint64_t Hash() const { return m_Hash; }
    constexpr bool operator==(const StateName& other) const { return m_Hash == other.m_Hash; }

private:
    static constexpr std::string_view LAYER = "Base Layer.";

    /// FNV-1a.
    constexpr void Hash(std::string_view text) {
        for (char letter : text) m_Hash = (m_Hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }

    std::string_view m_Text;
    std::uint64_t m_Hash = 0xcbf29ce484222325;
};

}  // namespace skarvel
