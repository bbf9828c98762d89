/*
 * Plays a route from the command line and turns the outcome into an exit code. `Play` reads the
 * route, lets it adjust the options, launches a session and plays the lines in order, then goes on
 * running frames until the film strips are finished. The report and `Quit` come after that, for a
 * failed route as well.
 */
#include <algorithm>
#include <cstdlib>

#include "steps/steps.h"
#include "watch/game_view.h"
#include "watch/report.h"

namespace skarvel {
namespace {

constexpr int EXIT_USAGE = 2;

void PlayLines(Session& session, const std::vector<RouteLine>& route) {
    session.Launch();
    for (const RouteLine& line : route) {
        AtLine(line, [&] { PlayStep(session, line.text); });
        if (!session.options.printsCells) continue;
        fmt::print("{:>6}  {:<40} {}\n", session.journal.frames, line.text, GameView::Whereabouts());
    }
    while (!std::ranges::all_of(session.strips, &FilmStrip::IsFinished)) session.RunFrames();
}

/// The report is written whatever goes wrong, even with a route that cannot be read.
bool Play(Options options) {
    std::optional<Session> session;
    bool held = false;
    try {
        std::vector<RouteLine> route = ReadRoute(options.route);
        options.TakeFromRoute(route);
        PlayLines(session.emplace(options), route);
        held = true;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "FAILED {}\n", failure.what());
        if (session) fmt::print(stderr, "  at frame {}, {}\n", session->journal.frames, GameView::Whereabouts());
    }
    // Still empty if the route failed before a session was made; the report needs one to write
    // from.
    if (!session) session.emplace(options);
    if (!options.report.empty()) WriteReport(*session, options.report);
    session->Quit();
    // A route played to its end still fails if the journal holds errors or failed upsets.
    return held && session->journal.errors.empty() && session->journal.failedUpsets == 0;
}

}  // namespace
}  // namespace skarvel

int main(int count, char** arguments) {
    using namespace skarvel;
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // Keeps its lines in order with those of the log.
    try {
        return Play(Options::FromCommandLine({arguments + 1, arguments + count})) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const RouteFailure& failure) {
        fmt::print(stderr, "playtest: {}\n{}\n", failure.what(), USAGE);
        return EXIT_USAGE;
    }
}
