#pragma once

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

namespace skarvel {

/// While it lives, no file can grow, as on a full disk: a save gets as far as writing and fails there. Permissions
/// would not stop a test that runs as root.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &m_Usual);
        m_UsualSignal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, m_Usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Usual);
        std::signal(SIGXFSZ, m_UsualSignal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_Usual{};
    void (*m_UsualSignal)(int) = SIG_DFL;
};

/// While it lives, a plain file stands where the save folder was, so that no file in it can even be opened.
class FolderInTheWay {
public:
    explicit FolderInTheWay(std::string folder) : m_Folder(std::move(folder)), m_Aside(m_Folder + ".aside") {
        std::filesystem::rename(m_Folder, m_Aside);
        std::ofstream(m_Folder) << "in the way";
    }
    ~FolderInTheWay() {
        std::filesystem::remove(m_Folder);
        std::filesystem::rename(m_Aside, m_Folder);
    }
    FolderInTheWay(const FolderInTheWay&) = delete;
    FolderInTheWay& operator=(const FolderInTheWay&) = delete;

private:
    std::string m_Folder;
    std::string m_Aside;
};

}  // namespace skarvel
