#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace skarvel {

/// A line of a route did not hold, or makes no sense.
class RouteFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One step as it was written.
struct RouteLine {
    std::string place;   ///< File and line number, and those of the includes that led there.
    std::string folder;  ///< Of its file: where its relative paths start.
    std::string text;    ///< Without its comment.
};

/// The steps of a route file, with those of the files that it includes in their places.
std::vector<RouteLine> ReadRoute(const std::string& path);

/// A path as a line means it.
std::string PathFrom(const RouteLine& line, const std::string& path);

/// Does something for a line; whatever goes wrong in it becomes a `RouteFailure` that names the line.
template <class Work>
void AtLine(const RouteLine& line, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        throw RouteFailure(line.place + ": " + line.text + ": " + error.what());
    }
}

}  // namespace skarvel
