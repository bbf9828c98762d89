#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/log.h"

namespace skarvel {

/// A file of the save folder exists but could not be read, or could not be written.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The folder of the files that outlive a run: preferences, object files, shared screenshots.
/// Files are named by plain names; a name that would lead out of the folder is a SaveError.
class SaveFolder {
public:
    /// The system's place for this user's files of an application, made if need be. Empty when there is none.
    static std::string OfUser(const std::string& application);

    /// Chooses the folder for this run. With an empty path nothing is found and nothing can be written.
    static void Use(std::string path);
    static const std::string& Path();
    static std::string PathOf(std::string_view name);

    /// Whether the folder holds that name, even as a link that leads nowhere.
    static bool Has(std::string_view name);
    /// None when there is no such file. Throws SaveError, also for anything but a plain file of a sane length.
    static std::optional<std::string> Read(std::string_view name);
    /// All or nothing: a crash or a full disk leaves the old file whole. Throws SaveError.
    static void Write(std::string_view name, std::string_view bytes);
    /// Gives a damaged file a second name that no other file has, and returns that name. Throws SaveError.
    static std::string KeepAside(std::string_view name);

    /// What `parse` makes of a file, which has a flag `damaged`: an empty result when there is no such file, and an
    /// empty damaged one, with the fault logged, when the file cannot be read.
    template <class Parsed>
    static Parsed ReadParsed(std::string_view name, Parsed (*parse)(std::string_view text)) {
        try {
            const std::optional<std::string> text = Read(name);
            return text ? parse(*text) : Parsed{};
        } catch (const SaveError& error) {
            Log::Warning("{}", error.what());
            Parsed unreadable{};
            unreadable.damaged = true;
            return unreadable;
        }
    }

private:
    /// Leaves nothing under the draft's name, so that a new plain file can be made there. Throws SaveError.
    static void ClearTheWay(std::string_view draftName);
};

}  // namespace skarvel
