/*
 * Checks that text keys exist in every language, both for keys read from data and for those named
 * in code. Data goes through `ReadValue` to `CheckTextKey`, which reports the languages that lack
 * the key. Names in code carry a `NameKind`, whose predicate asks `LocalizationManager` the same
 * question.
 */
#include "frontend/localisation/text_key.h"

#include <fmt/format.h>

#include "engine/data/data_node.h"
#include "frontend/localisation/localization_manager.h"

namespace skarvel {
namespace {

// Must match the number at which `GetMultiKeyTotal` starts to count.
constexpr std::string_view FIRST_OF_FAMILY = "0";

bool IsInEveryLanguage(std::string_view key) {
    return LocalizationManager::LanguagesLacking(key).empty();
}

// A local static is built on first use, so constants at namespace scope in other files can rely on
// it during their own initialisation.
const NameKind& Keys() {
    static const NameKind kind("text key", "data/localisation", IsInEveryLanguage);
    return kind;
}

const NameKind& Families() {
    static const NameKind kind("numbered text key", "data/localisation", [](std::string_view stem) {
        return IsInEveryLanguage(std::string(stem) + std::string(FIRST_OF_FAMILY));
    });
    return kind;
}

}  // namespace

void ReadValue(const DataNode& node, TextKey& key) {
    key.key = node.Text();
    // An empty key is let through, as a field may be left without a text.
    if (!key.key.empty()) CheckTextKey(node, key.key);
}

void CheckTextKey(const DataNode& where, std::string_view key) {
    const std::vector<std::string_view> lacking = LocalizationManager::LanguagesLacking(key);
    if (!lacking.empty())
        where.Fail(
            fmt::format("the text key '{}' is missing from data/localisation in {}", key, fmt::join(lacking, ", ")));
}

TextKeyName::TextKeyName(const char* text) : CodeName(Keys(), text) {}

TextFamilyName::TextFamilyName(const char* text) : CodeName(Families(), text) {}

}  // namespace skarvel
