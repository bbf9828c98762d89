#pragma once

#include <string>
#include <string_view>

#include "engine/data/code_names.h"

namespace skarvel {

class DataNode;

/// A field that holds a key of the localisation tables, or is empty. Data that names a key which some language lacks
/// fails as it is loaded.
struct TextKey {
    std::string key;

    operator const std::string&() const { return key; }
    operator std::string_view() const { return key; }
};

void ReadValue(const DataNode& node, TextKey& key);

/// Fails through `where` when some language lacks the key, naming the key and those languages.
void CheckTextKey(const DataNode& where, std::string_view key);

/// A key that code names, declared once as a constant at namespace scope and checked as the game starts.
class TextKeyName : public CodeName {
public:
    explicit TextKeyName(const char* text);
};

/// A numbered family of keys that code names by its stem, such as "reward" for "reward0", "reward1" and on: checked
/// in the same way, so that every language has a first one.
class TextFamilyName : public CodeName {
public:
    explicit TextFamilyName(const char* text);
};

}  // namespace skarvel
