#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace skarvel {

/// Puts at a path of the save folder what is no plain file of a sane length, and tells what the log then says of it.
struct HostileFile {
    std::function<void(const std::string& path)> make;
    const char* fault;
};

inline std::vector<HostileFile> HostileFiles() {
    namespace fs = std::filesystem;
    return {
        {[](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, "it is not a plain file"},
        {[](const std::string& path) { fs::create_symlink("/dev/zero", path); }, "it is not a plain file"},
        {[](const std::string& path) { fs::create_symlink(fs::path(path).filename(), path); }, "Too many levels"},
        {[](const std::string& path) { fs::create_symlink("gone", path); }, "No such file"},
        {[](const std::string& path) { fs::create_directory(path); }, "it is not a plain file"},
        {[](const std::string& path) { fs::resize_file((std::ofstream(path), path), 5 << 20); }, "longer than"},
    };
}

}  // namespace skarvel
