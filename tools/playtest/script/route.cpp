/*
 * Reads a route into a flat list of steps, with the steps of an included file where its `include`
 * line stood. Blank lines and comments are dropped but still counted, so the places in messages
 * match the file.
 */
#include "script/route.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/base/strings.h"
#include "engine/data/data_files.h"
#include "script/words.h"

namespace skarvel {
namespace {

constexpr int DEEPEST_INCLUDE = 16;

void AppendFile(const std::string& path, const std::string& includedFrom, int depth, std::vector<RouteLine>& route) {
    // Stops a circle of includes, which would otherwise recurse without end. The route itself has
    // depth 0.
    if (depth > DEEPEST_INCLUDE) throw RouteFailure(fmt::format("{} includes itself", path));
    const std::optional<std::string> contents = ReadFile(path);
    if (!contents) throw RouteFailure(fmt::format("cannot read {}{}", path, includedFrom));

    int number = 0;
    for (const std::string& written : Split(*contents, '\n')) {
        // A `#` starts a comment even inside quotes. Without one, `find` gives npos and the whole
        // line is kept.
        const RouteLine line{fmt::format("{}:{}{}", path, ++number, includedFrom),
                             std::filesystem::path(path).parent_path(),
                             std::string(Trim(written.substr(0, written.find('#'))))};
        Words words(line.text);
        if (words.Take("include")) {
            AppendFile(PathFrom(line, words.Rest()), ", included from " + line.place, depth + 1, route);
        } else if (!words.IsEmpty()) {
            route.push_back(line);
        }
    }
}

}  // namespace

std::vector<RouteLine> ReadRoute(const std::string& path) {
    std::vector<RouteLine> route;
    AppendFile(path, "", 0, route);
    return route;
}

std::string PathFrom(const RouteLine& line, const std::string& path) {
    // An absolute path replaces the folder.
    return (std::filesystem::path(line.folder) / path).lexically_normal();
}

}  // namespace skarvel
