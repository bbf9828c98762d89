/*
 * Saves the permanent bank as JSON in the preference store and loads it from there, or does both
 * with a file through SaveManager. The temporary and session banks are not written. A stored text
 * that cannot be read is first copied to a spare key, then replaced by the records that could be
 * rescued.
 */
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "objects/inventory/inventory.h"

namespace skarvel {
namespace {

/// Copies the text out of the way of the next save, to a key that nothing else has.
std::string KeepAside(const std::string& text) {
    std::string key;
    int number = 0;
    do {
        // Tries 1, 2, 3 and so on until a key is free, so an earlier damaged copy is not
        // overwritten.
        key = fmt::format("{}.damaged-{}", prefs::PERMANENT_INVENTORY.Text(), ++number);
    } while (Preferences::Has(key));
    Preferences::SetString(key, text);
    return key;
}

}  // namespace

void Inventory::SaveInvToPrefs() {
    const std::string text = Serialize(SaveWrapper{m_PermInventory});
    Preferences::SetString(prefs::PERMANENT_INVENTORY, text);
    Log::Info("<color=yellow>SAVED JSON:{}</color>", text);
    Preferences::Flush();
}

void Inventory::LoadFromPrefs() {
    const std::string text = Preferences::GetString(prefs::PERMANENT_INVENTORY);
    // With nothing saved, the bank stays as it is.
    if (text.empty()) return;
    Log::Info("<color=yellow>LOADED JSON:{}</color>", text);
    SaveWrapper saved;
    try {
        Deserialize(text, saved);
    } catch (const std::exception& error) {
        // KeepAside has to run before the key is written again below, or the damaged text would be
        // gone.
        Log::Warning("The saved inventory is damaged ({}). It is kept as \"{}\"", error.what(), KeepAside(text));
        saved.list = SalvageBank(text);
        // Storing the rescued records lets the next load read them without making another copy.
        Preferences::SetString(prefs::PERMANENT_INVENTORY, Serialize(saved));
    }
    m_PermInventory = std::move(saved.list);
}

void Inventory::SaveInvToFile() {
    const SaveWrapper saved{m_PermInventory};
    SaveManager::SaveObject(&saved, FILE_NAME);
}

void Inventory::LoadInvFromFile() {
    SaveWrapper saved{m_PermInventory};
    SaveManager::LoadObject(saved, FILE_NAME);
    m_PermInventory = std::move(saved.list);
}

}  // namespace skarvel
