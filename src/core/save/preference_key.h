#pragma once

#include <string>
#include <string_view>

#include "engine/data/code_names.h"

namespace skarvel {

class DataNode;

/// Whether `data/settings/preferences.yaml` lists the key.
bool IsKnownPreference(std::string_view key);

/// A field that names a preference key, or is empty. Data that names one which the list lacks fails as it is loaded.
struct PreferenceKey {
    std::string key;

    operator const std::string&() const { return key; }
    operator std::string_view() const { return key; }
};

void ReadValue(const DataNode& node, PreferenceKey& key);

/// A preference key that code names, declared once as a constant at namespace scope and checked as the game starts.
class PreferenceName : public CodeName {
public:
    explicit PreferenceName(const char* text);
};

}  // namespace skarvel
