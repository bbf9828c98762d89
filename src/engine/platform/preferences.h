#pragma once

#include <string>
#include <string_view>

namespace skarvel {

/// Integers and texts under string keys. Setting changes memory only; `Flush` puts the store on disk.
/// The engine loads it at the start of a run, and flushes it when the application pauses or quits.
class Preferences {
public:
    static constexpr std::string_view FILE_NAME = "preferences.json";

    /// Reads the store from the save folder. A damaged file is kept aside, and every entry still readable is taken.
    static void Load();
    /// Writes the store if it changed. A failure is logged as an error, keeps the old file and returns false.
    static bool Flush();

    static bool Has(std::string_view key);
    /// A key that is missing, or holds the other type, reads as the fallback.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void Remove(std::string_view key);
    static void Clear();
};

}  // namespace skarvel
