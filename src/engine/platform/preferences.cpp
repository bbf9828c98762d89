/*
 * Holds the preferences in one store in memory that all the methods share. Load replaces that
 * store, so changes made before it are lost. Setters only mark the store as changed, and Flush
 * writes it out if that mark is set.
 */
#include "engine/platform/preferences.h"

#include <set>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/platform/preference_file.h"
#include "engine/platform/save_folder.h"

namespace skarvel {
namespace {

struct Store {
    PreferenceEntries entries;
    bool changed = false;
    bool fileIsDamaged = false;          ///< And not yet kept aside, so it must not be replaced.
    std::set<std::string> wronglyTyped;  ///< The keys that the log has named already.
};

// The pointer leads into the store and is good only until the entry is changed or removed, so the
// getters copy the value at once.
template <typename T>
const T* Find(std::string_view key) {
    Store& store = PerRun<Store>();
    const auto found = store.entries.find(key);
    if (found == store.entries.end()) return nullptr;
    const T* value = std::get_if<T>(&found->second);
    // The insertion succeeds once for a key, so repeated reads do not fill the log.
    if (!value && store.wronglyTyped.insert(found->first).second)
        Log::Warning("The saved value \"{}\" is of the wrong type, and is passed over", key);
    return value;
}

void Set(std::string_view key, PreferenceValue value) {
    Store& store = PerRun<Store>();
    const auto [entry, isNew] = store.entries.try_emplace(std::string(key), value);
    // Values of different types are unequal: 5 over 5 changes nothing, but "5" over 5 does.
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    store.changed = true;
}

void KeepDamagedFileAside(Store& store) {
    const std::string name = SaveFolder::KeepAside(Preferences::FILE_NAME);
    // Cleared only once the file has been kept aside. If that throws, the next Flush tries again
    // before it writes.
    store.fileIsDamaged = false;
    Log::Warning("The saved preferences were damaged. The file is kept as {}", SaveFolder::PathOf(name));
}

}  // namespace

void Preferences::Load() {
    ParsedPreferences parsed = SaveFolder::ReadParsed(FILE_NAME, ParsePreferences);
    // Damage also sets the changed mark, or the Flush below would return without repairing the
    // file.
    PerRun<Store>() = {std::move(parsed.entries), parsed.damaged, parsed.damaged, {}};
    if (parsed.damaged) Flush();
}

bool Preferences::Flush() {
    Store& store = PerRun<Store>();
    if (!store.changed) return true;
    try {
        if (store.fileIsDamaged) KeepDamagedFileAside(store);
        SaveFolder::Write(FILE_NAME, FormatPreferences(store.entries));
    } catch (const SaveError& error) {
        Log::Error("The game was not saved. {}", error.what());
        return false;
    }
    // A failed write returns earlier and leaves the mark set, so the next Flush tries again.
    store.changed = false;
    return true;
}

bool Preferences::Has(std::string_view key) {
    return PerRun<Store>().entries.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void Preferences::Remove(std::string_view key) {
    Store& store = PerRun<Store>();
    if (store.entries.erase(std::string(key)) > 0) store.changed = true;
}

void Preferences::Clear() {
    Store& store = PerRun<Store>();
    store.entries.clear();
    // The damage flag is left alone, so a damaged file is still kept aside before the empty store
    // replaces it.
    store.changed = true;
}

}  // namespace skarvel
