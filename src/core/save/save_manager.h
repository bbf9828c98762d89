#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace skarvel {

/// A type that can live in an object file. `Deserialize` throws, changing nothing, on text of another shape.
template <class T>
concept Serializable = requires(T& object, std::string_view text) {
    std::string(Serialize(object));
    Deserialize(text, object);
};

/// The game's way to the preference store and to object files. Whatever writes to disk is framed by the bus
/// events "SaveStarted" and "SaveComplete", which the save icon follows.
class SaveManager {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key);
    static std::string GetString(std::string_view key);

    /// In memory only, until the next `Save`.
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);

    // Code names a key through a constant of `core/save/preference_keys.h`, never as text, so that a misspelt one
    // stops the game as it starts rather than reading nothing.
    static bool HasKey(const char* key) = delete;
    static int GetInt(const char* key) = delete;
    static std::string GetString(const char* key) = delete;
    static void SetInt(const char* key, int value) = delete;
    static void SetString(const char* key, std::string_view value) = delete;

    static void Save();
    static void ClearPrefs();
    /// Cuts the file to nothing, if it exists. One that cannot be cut is logged, and left as it is.
    static void ClearFile(std::string_view fileName);

    /// Throws a `SaveError` when the file cannot be written.
    template <Serializable T>
    static void SaveObject(const T* object, std::string_view fileName) {
        if (object) WriteObjectFile(fileName, Serialize(*object));
    }

    /// False when there is no such file. An empty file leaves the object as it is.
    template <Serializable T>
    static bool LoadObject(T& object, std::string_view fileName) {
        const std::optional<std::string> bytes = ReadObjectFile(fileName);
        if (bytes && !bytes->empty()) Deserialize(*bytes, object);
        return bytes.has_value();
    }

    /// Only consoles keep preferences in a file of their own.
    template <class Map>
    static void LoadCustomPrefs(Map&) {}

private:
    static void WriteObjectFile(std::string_view fileName, std::string_view bytes);
    static std::optional<std::string> ReadObjectFile(std::string_view fileName);
};

}  // namespace skarvel
