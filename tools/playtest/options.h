#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/edition.h"
#include "engine/platform/window.h"
#include "script/route.h"

namespace skarvel {

inline constexpr const char* USAGE =
    "usage: playtest ROUTE [--edition desktop|mobile] [--seed N] [--saves DIR] [--room LEVEL.xml] [--data DIR]\n"
    "                      [--window WxH] [--shots DIR] [--draw] [--draw-every N] [--report FILE]\n"
    "                      [--costs FILE] [--cpu-time] [--cells] [--log] [--taps N] [--late S]";

inline constexpr float HUMAN_TAPS_PER_SECOND = 5;

struct Options {
    /// Throws a `RouteFailure` for a command line that makes no sense.
    static Options FromCommandLine(std::span<char*> arguments);
    /// Takes the `use` lines out of a route and follows those that the command line does not overrule.
    void TakeFromRoute(std::vector<RouteLine>& route);

    std::string route;
    Edition edition;
    std::uint64_t seed = 0;
    std::string saves;
    std::string room;
    std::string dataOverlay;
    PixelSize window = WindowSettings().size;
    std::string shots = ".";
    std::string report;
    std::string costs;
    int drawsEvery = 0;  ///< In frames; 0 is never.
    /// How fast the steps that lay bombs tap, a second: a steady human thumb, not a machine's.
    float taps = HUMAN_TAPS_PER_SECOND;
    /// How long after an `until` holds the route takes its next step: a person's reaction time. 0 is none.
    float lateSeconds = 0;
    bool timesCpu = false;
    bool printsCells = false;
    bool printsLog = false;

private:
    std::vector<std::string_view> m_Given;
};

}  // namespace skarvel
