/*
 * Finds the game's files from the executable's place and reads them through a stack of root
 * folders. The stack is per-run state: it starts as the project's `data` folder, and an overlay
 * goes in front of what is there. `Exists` and `Read` take the first root that has the file, while
 * `List` walks the whole stack and merges what it finds. An overlay must be laid before the files
 * it replaces are read, because contents already handed out do not change.
 */
#include "engine/data/data_files.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/per_run.h"
#include "engine/data/data_error.h"

namespace skarvel {
namespace {

namespace fs = std::filesystem;

// From `/opt/game/bin/run` this tries `/opt/game/bin`, `/opt/game`, `/opt` and `/`. If the link
// cannot be read, the path is empty, the loop is skipped and the error is thrown.
std::string FindProjectFolder() {
    std::error_code ignored;
    fs::path folder = fs::read_symlink("/proc/self/exe", ignored);
    while (folder.has_relative_path()) {
        folder = folder.parent_path();
        if (fs::is_directory(folder / "data/settings", ignored)) return folder;
    }
    throw DataError("the game's data folder is in none of the folders above the executable");
}

/// The folders that make up the data, the one that wins first.
struct DataFolders {
    std::vector<fs::path> folders{DataFiles::ProjectFolder() + "/data"};
};

std::optional<fs::path> Locate(const std::string& path) {
    std::error_code ignored;
    for (const fs::path& folder : PerRun<DataFolders>().folders)
        if (fs::is_regular_file(folder / path, ignored)) return folder / path;
    return std::nullopt;
}

}  // namespace

const std::string& DataFiles::ProjectFolder() {
    // Searched for once per process, so the result outlives a run, unlike the stack of folders.
    static const std::string folder = FindProjectFolder();
    return folder;
}

void DataFiles::SetOverlay(const std::string& folder) {
    if (!fs::is_directory(folder)) throw DataError(folder + ": no such folder");
    auto& folders = PerRun<DataFolders>().folders;
    folders.insert(folders.begin(), folder);
}

bool DataFiles::Exists(const std::string& path) {
    return Locate(path).has_value();
}

std::string DataFiles::Read(const std::string& path) {
    const auto fullPath = Locate(path);
    auto contents = fullPath ? ReadFile(*fullPath) : std::nullopt;
    if (!contents) throw DataError("data/" + path + ": the file is missing or cannot be read");
    return std::move(*contents);
}

std::vector<std::string> DataFiles::List(const std::string& folder, const std::string& extension) {
    std::set<std::string> paths;
    for (const fs::path& root : PerRun<DataFolders>().folders) {
        // With an error code, a root that lacks the folder gives an empty walk instead of an
        // exception; an overlay need not mirror every folder.
        std::error_code missingFolder;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, missingFolder))
            if (entry.is_regular_file() && entry.path().native().ends_with(extension))
                paths.insert(entry.path().lexically_relative(root));
    }
    return {paths.begin(), paths.end()};
}

std::string DataFiles::BakedPath(const std::string& path) {
    std::string fullPath = ProjectFolder() + "/build/baked/" + path;
    if (!fs::exists(fullPath)) throw DataError("build/baked/" + path + ": the asset is missing; build the game again");
    return fullPath;
}

std::optional<std::string> ReadFile(const std::string& fullPath) {
    std::error_code ignored;
    std::ifstream file(fullPath, std::ios::binary);
    // Opening a folder as a stream can succeed on Linux, so folders are turned away explicitly.
    if (!file || fs::is_directory(fullPath, ignored)) return std::nullopt;
    std::ostringstream contents;
    // An empty file sets the fail bit of `contents`, but the result is still an empty string, not
    // none.
    contents << file.rdbuf();
    return std::move(contents).str();
}

std::string FileStem(const std::string& path) {
    return fs::path(path).stem();
}

}  // namespace skarvel
