/*
 * Forwards preferences to `Preferences` and object files to `SaveFolder`. Whatever flushes, clears
 * or writes goes through `Announced`, which runs it between the two save events, while reads and
 * setters send none. `SaveObject` and `LoadObject` convert the objects and leave the bytes to the
 * private functions here.
 */
#include "core/save/save_manager.h"

#include "core/bus/messenger.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/save_folder.h"

namespace skarvel {
namespace {

template <class Write>
void Announced(Write write) {
    Messenger<>::Announce("SaveStarted");
    write();
    Messenger<>::Announce("SaveComplete");
}

}  // namespace

bool SaveManager::HasKey(std::string_view key) {
    return Preferences::Has(key);
}

int SaveManager::GetInt(std::string_view key) {
    return Preferences::GetInt(key);
}

std::string SaveManager::GetString(std::string_view key) {
    return Preferences::GetString(key);
}

void SaveManager::SetInt(std::string_view key, int value) {
    Preferences::SetInt(key, value);
}

void SaveManager::SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(key, value);
}

void SaveManager::Save() {
    Announced(Preferences::Flush);
}

void SaveManager::ClearPrefs() {
    Announced(Preferences::Clear);
}

// Erasing goes on past a file that cannot be cleared, as saving goes on past one that cannot be written.
void SaveManager::ClearFile(std::string_view fileName) {
    Announced([&] {
        // The error is caught inside the framed call, so "SaveComplete" still goes out after a
        // failure.
        try {
            // Writing to a missing file could create it, and `LoadObject` would then return true.
            if (SaveFolder::Has(fileName)) SaveFolder::Write(fileName, "");
        } catch (const SaveError& error) {
            Log::Error("{} was not cleared. {}", fileName, error.what());
        }
    });
}

void SaveManager::WriteObjectFile(std::string_view fileName, std::string_view bytes) {
    Announced([&] {
        SaveFolder::Write(fileName, bytes);
        Log::Info("<color=yellow>SAVE SIZE: {}</color>", bytes.size());
    });
}

std::optional<std::string> SaveManager::ReadObjectFile(std::string_view fileName) {
    // No value means no file, and an empty string an empty file; `LoadObject` returns false for
    // the first and true for the second.
    std::optional<std::string> bytes = SaveFolder::Read(fileName);
    if (bytes) Log::Info("<color=yellow>LOAD SIZE: {}</color>", bytes->size());
    return bytes;
}

}  // namespace skarvel
