/*
 * Checks preference keys, from data and from code, against one list that is read from the settings
 * file and kept per run.
 */
#include "core/save/preference_key.h"

#include <algorithm>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/data/read_value.h"

namespace skarvel {
namespace {

struct KnownKeys {
    std::vector<std::string> keys = DataNode::Load("settings/preferences.yaml").As<std::vector<std::string>>();
};

const NameKind& Keys() {
    // Built on first use, so a `PreferenceName` constant in another file can be constructed
    // whatever the order of static initialization.
    static const NameKind kind("preference key", "data/settings/preferences.yaml", IsKnownPreference);
    return kind;
}

}  // namespace

bool IsKnownPreference(std::string_view key) {
    const std::vector<std::string>& keys = PerRun<KnownKeys>().keys;
    return std::ranges::find(keys, key) != keys.end();
}

void ReadValue(const DataNode& node, PreferenceKey& key) {
    key.key = node.Text();
    // An empty key means that none is named, so it passes without being listed.
    if (!key.key.empty() && !IsKnownPreference(key.key))
        node.Fail("there is no preference key '" + key.key + "' in data/settings/preferences.yaml");
}

PreferenceName::PreferenceName(const char* text) : CodeName(Keys(), text) {}

}  // namespace skarvel
