/*
 * Turns UTF-8 into characters with a size and perhaps a colour, ready for layout. Text is eaten
 * from the front, one character at a time. For markup, one stack per kind of tag holds the open
 * values, and a character takes the innermost of each as it is read. Malformed input is no error:
 * broken sequences become replacement characters, and tags that cannot be read stay as text.
 */
#include "engine/text/markup.h"

#include <bit>

#include "engine/base/strings.h"

namespace skarvel {
namespace {

constexpr char32_t REPLACEMENT_CHARACTER = U'\uFFFD';

// The text must not be empty. The number of leading ones in the first byte is the length of the
// sequence; a single one marks a continuation byte, which cannot come first.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT_CHARACTER;
    char32_t code = lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that breaks a sequence stays in the text and is read again as a first byte: E2
        // 82 41 gives U+FFFD and then A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT_CHARACTER;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

/// The values that one kind of tag has set, the innermost last.
template <class Value>
class TagStack {
public:
    using Parser = std::optional<Value> (*)(std::string_view);

    TagStack(std::string_view name, Parser parse) : m_Name(name), m_Parse(parse) {}

    std::optional<Value> Current() const { return m_Open.empty() ? std::nullopt : std::optional(m_Open.back()); }

    /// `tag` is what stands between the brackets. False when it is not of this kind.
    bool Follow(std::string_view tag) {
        if (tag.starts_with('/') && tag.substr(1) == m_Name) {
            // A closing tag with nothing open is still swallowed.
            if (!m_Open.empty()) m_Open.pop_back();
            return true;
        }
        if (!tag.starts_with(m_Name) || !tag.substr(m_Name.size()).starts_with('=')) return false;
        const std::optional<Value> value = m_Parse(tag.substr(m_Name.size() + 1));
        // A value that does not parse opens nothing, and the tag is then shown as text.
        if (value) m_Open.push_back(*value);
        return value.has_value();
    }

private:
    std::string_view m_Name;
    Parser m_Parse;
    std::vector<Value> m_Open;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCharacter(text);
    return codes;
}

std::vector<StyledCharacter> ReadPlainText(std::string_view text, float size) {
    std::vector<StyledCharacter> characters;
    for (const char32_t code : DecodeUtf8(text)) characters.push_back({code, size});
    return characters;
}

std::vector<StyledCharacter> ReadMarkup(std::string_view text, float size) {
    TagStack<float> sizes("size", ParseFloat);
    TagStack<Color> colors("color", Color::Parse);
    std::vector<StyledCharacter> characters;
    while (!text.empty()) {
        const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
        // With size=16 in brackets, close is 8 and the tag is the 7 characters between. An empty
        // tag suits neither stack, so close is not used when it is npos.
        const std::string_view tag = close == std::string_view::npos ? "" : text.substr(1, close - 1);
        // If neither stack takes the tag, only its opening bracket is read as a character, so a
        // proper tag further on is still found.
        if (sizes.Follow(tag) || colors.Follow(tag))
            text.remove_prefix(close + 1);
        else
            characters.push_back({TakeCharacter(text), sizes.Current().value_or(size), colors.Current()});
    }
    return characters;
}

}  // namespace skarvel
