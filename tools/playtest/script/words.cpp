/*
 * Reads a line from the front: whatever takes a word shortens `m_Rest`, and an empty `m_Rest`
 * means that the line is used up. It is only a view, so the text must outlive the reader.
 */
#include "script/words.h"

#include <utility>

#include "engine/base/strings.h"

namespace skarvel {

Words::Words(std::string_view text) : m_Rest(Trim(text)) {}

bool Words::Take(std::string_view word) {
    // Compares the whole first word, so taking `<` leaves `<=` alone.
    if (m_Rest.substr(0, m_Rest.find_first_of(" \t")) != word) return false;
    m_Rest = Trim(m_Rest.substr(word.size()));
    return true;
}

std::string Words::Next() {
    if (IsEmpty()) throw RouteFailure("the line ends too soon");
    const bool isQuoted = m_Rest.starts_with('"');
    if (isQuoted) m_Rest.remove_prefix(1);
    const size_t end = m_Rest.find_first_of(isQuoted ? "\"" : " \t");
    const std::string word(m_Rest.substr(0, end));
    // Steps over the closing quote or the blank. A quote that is never closed takes the rest of
    // the line.
    m_Rest = end == std::string_view::npos ? "" : Trim(m_Rest.substr(end + 1));
    return word;
}

std::string Words::Rest() {
    return std::string(std::exchange(m_Rest, {}));
}

int Words::Count() {
    const std::string word = Next();
    const std::optional<int> count = ParseInt(word);
    if (!count || *count < 0) throw RouteFailure("\"" + word + "\" is not a count");
    return *count;
}

float Words::Number() {
    const std::string word = Next();
    const std::optional<float> number = ParseFloat(word);
    if (!number) throw RouteFailure("\"" + word + "\" is not a number");
    return *number;
}

void Words::ExpectEnd() const {
    if (!IsEmpty()) throw RouteFailure("\"" + std::string(m_Rest) + "\" is left over");
}

}  // namespace skarvel
