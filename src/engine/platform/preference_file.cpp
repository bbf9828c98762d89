/*
 * Writes preferences as JSON with one member to a line, and reads them back in two ways. Text that
 * parses as one object is taken whole. If that fails, each line is tried alone, and the result is
 * marked as damaged even when every entry was recovered.
 */
#include "engine/platform/preference_file.h"

#include <nlohmann/json.hpp>

#include "engine/data/json_int.h"

namespace skarvel {
namespace {

using Json = nlohmann::json;

// Bad syntax gives a discarded value instead of an exception, and is_object is false for it.
Json ParseOrDiscard(std::string_view text) {
    return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

// Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
std::string Dump(const Json& value) {
    return value.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

void TakeMembers(const Json& object, ParsedPreferences& parsed) {
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) {
            parsed.entries[key] = value.get<std::string>();
        } else if (const std::optional<int> number = IntOf(value)) {
            parsed.entries[key] = *number;
        } else {
            parsed.damaged = true;
        }
    }
}

/// A last line that lacks its line break may be a number cut short, so it counts only if it is a text.
void SalvageLines(std::string_view text, ParsedPreferences& parsed) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const bool isCutOff = end == std::string_view::npos;
        std::string_view line = text.substr(0, end);
        text.remove_prefix(isCutOff ? text.size() : end + 1);

        if (line.ends_with(',')) {
            // A comma proves the member complete, even on a cut-off line: "coins": 12, is taken,
            // but a final "coins": 12 may once have been 120.
            line.remove_suffix(1);
        } else if (isCutOff && !line.ends_with('"')) {
            return;
        }
        // Braces make the line an object of its own. The file's own brace lines become unbalanced
        // here and are passed over.
        const Json member = ParseOrDiscard("{" + std::string(line) + "}");
        if (member.is_object()) TakeMembers(member, parsed);
    }
}

}  // namespace

std::string FormatPreferences(const PreferenceEntries& entries) {
    std::string text = "{";
    const char* separator = "\n";
    for (const auto& [key, value] : entries) {
        text += separator + Dump(key) + ": " + std::visit([](const auto& held) { return Dump(held); }, value);
        separator = ",\n";
    }
    return text + "\n}\n";
}

ParsedPreferences ParsePreferences(std::string_view text) {
    ParsedPreferences parsed;
    if (const Json whole = ParseOrDiscard(text); whole.is_object()) {
        TakeMembers(whole, parsed);
    } else {
        parsed.damaged = true;
        SalvageLines(text, parsed);
    }
    return parsed;
}

}  // namespace skarvel
