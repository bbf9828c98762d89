#include "engine/platform/save_folder.h"

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/base/per_run.h"

namespace skarvel {
namespace {

struct ChosenFolder {
    std::string path;
};

/// Far more than preferences or achievements ever hold; a larger file is damage, and reading it would only stall.
constexpr std::size_t LARGEST_READ_BYTES = 4 << 20;

[[noreturn]] void Fail(std::string_view verb, const std::string& path) {
    throw SaveError(fmt::format("Cannot {} {}: {}", verb, path, std::strerror(errno)));
}

/// A file descriptor, because the standard streams cannot sync.
class OpenFile {
public:
    OpenFile(const std::string& path, int flags) : m_Descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~OpenFile() {
        if (IsOpen()) close(m_Descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return m_Descriptor >= 0; }
    bool Sync() const { return fsync(m_Descriptor) == 0; }

    bool IsRegular() const {
        struct stat status {};
        return fstat(m_Descriptor, &status) == 0 && S_ISREG(status.st_mode);
    }

    /// Reads at most `limit` bytes and one more, so that the caller can tell a file that is too long.
    bool ReadAll(std::string& bytes, std::size_t limit) const {
        std::array<char, 4096> block;
        ssize_t count = 0;
        while (bytes.size() <= limit && (count = read(m_Descriptor, block.data(), block.size())) > 0) {
            bytes.append(block.data(), static_cast<size_t>(count));
        }
        return count >= 0;
    }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(m_Descriptor, bytes.data(), bytes.size());
            if (count < 0) return false;
            bytes.remove_prefix(static_cast<size_t>(count));
        }
        return true;
    }

private:
    int m_Descriptor;
};

}  // namespace

std::string SaveFolder::OfUser(const std::string& application) {
    char* found = SDL_GetPrefPath(nullptr, application.c_str());
    std::string path = found ? found : "";
    SDL_free(found);
    if (path.ends_with('/')) path.pop_back();
    return path;
}

void SaveFolder::Use(std::string path) {
    PerRun<ChosenFolder>().path = std::move(path);
}

const std::string& SaveFolder::Path() {
    return PerRun<ChosenFolder>().path;
}

std::string SaveFolder::PathOf(std::string_view name) {
    if (Path().empty()) throw SaveError(fmt::format("There is no save folder to hold {}", name));
    if (name.empty() || name.starts_with('.') || name.find('/') != std::string_view::npos) {
        throw SaveError(fmt::format("\"{}\" is not a plain file name", name));
    }
    return fmt::format("{}/{}", Path(), name);
}

// A link that leads nowhere is there too, so that it is not taken for the lack of a save and written over.
bool SaveFolder::Has(std::string_view name) {
    struct stat status {};
    return !Path().empty() && lstat(PathOf(name).c_str(), &status) == 0;
}

// Without blocking, because a pipe or a device in the folder must not hold up the start of the game.
std::optional<std::string> SaveFolder::Read(std::string_view name) {
    if (!Has(name)) return std::nullopt;
    const std::string path = PathOf(name);
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen()) Fail("read", path);
    if (!file.IsRegular()) throw SaveError(fmt::format("Cannot read {}: it is not a plain file", path));
    std::string bytes;
    if (!file.ReadAll(bytes, LARGEST_READ_BYTES)) Fail("read", path);
    if (bytes.size() > LARGEST_READ_BYTES)
        throw SaveError(fmt::format("Cannot read {}: it is longer than {} bytes", path, LARGEST_READ_BYTES));
    return bytes;
}

void SaveFolder::Write(std::string_view name, std::string_view bytes) {
    const std::string path = PathOf(name);
    const std::string draftName = fmt::format("{}.new", name);
    const std::string draftPath = PathOf(draftName);
    std::error_code reportedByOpen;
    std::filesystem::create_directories(Path(), reportedByOpen);

    ClearTheWay(draftName);
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_EXCL);
    if (!draft.IsOpen() || !draft.WriteAll(bytes) || !draft.Sync()) Fail("write", path);
    if (rename(draftPath.c_str(), path.c_str()) != 0) Fail("replace", path);
    OpenFile(Path(), O_RDONLY | O_DIRECTORY).Sync();  // So that the new name survives a power cut too.
}

// A draft that a crash left behind is half a save, and goes. Anything else there would be written through, as a link,
// or waited on, as a pipe, or would refuse every save, as a folder; so it is kept aside, and the draft is made anew.
void SaveFolder::ClearTheWay(std::string_view draftName) {
    const std::string path = PathOf(draftName);
    // Whatever else stops the unlinking stops the draft as well, and is told when that fails.
    const bool isFolder = unlink(path.c_str()) != 0 && (errno == EISDIR || errno == EPERM);
    if (isFolder) Log::Warning("{} stood in the way of a save, and is kept as {}", path, KeepAside(draftName));
}

std::string SaveFolder::KeepAside(std::string_view name) {
    std::string asideName;
    int number = 0;
    do {
        asideName = fmt::format("{}.damaged-{}", name, ++number);
    } while (Has(asideName));

    // A link leaves the original in place until its replacement is whole. Not every file system has links.
    const std::string path = PathOf(name);
    const std::string asidePath = PathOf(asideName);
    if (link(path.c_str(), asidePath.c_str()) != 0 && rename(path.c_str(), asidePath.c_str()) != 0) {
        Fail("keep aside", path);
    }
    return asideName;
}

}  // namespace skarvel
