#pragma once

#include <optional>
#include <string>
#include <vector>

namespace skarvel {

/// The game's files. They are found from the executable's place, so the working directory does not matter.
class DataFiles {
public:
    /// The folder that holds `data/` and `build/`.
    static const std::string& ProjectFolder();

    /// Lays a folder over `data/` for this run: its files join those of the game, or replace the ones of equal path.
    static void SetOverlay(const std::string& folder);

    static bool Exists(const std::string& path);
    /// The contents of a file inside `data/`; throws a `DataError` when it is missing.
    static std::string Read(const std::string& path);
    /// The sorted paths, inside `data/`, of the files at any depth of `folder` that end in `extension`.
    static std::vector<std::string> List(const std::string& folder, const std::string& extension);

    /// The full path of a baked asset; throws a `DataError` when it is missing.
    static std::string BakedPath(const std::string& path);
};

/// The contents of any file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& fullPath);
/// A path's last part without its extension.
std::string FileStem(const std::string& path);

}  // namespace skarvel
