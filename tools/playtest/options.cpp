/*
 * Turns the command line, and then the `use` lines of a route, into `Options`. Both look names up
 * in one table, whose rows pair an option with the kind of value it takes and a function that
 * stores it. The command line has to be read first: it notes the names it set, and a `use` line
 * for one of those is dropped without effect. Counts, sizes and rates are checked as they are
 * stored, and a bad one throws a `RouteFailure`.
 */
#include "options.h"

#include <algorithm>
#include <array>

#include "engine/base/strings.h"
#include "script/words.h"

namespace skarvel {
namespace {

struct NamedEdition {
    std::string_view name;
    Edition edition;
};
constexpr std::array EDITIONS{NamedEdition{"desktop", DESKTOP_EDITION}, NamedEdition{"mobile", MOBILE_EDITION}};

PixelSize ParseSize(const std::string& text) {
    const std::vector<std::string> sides = Split(text, 'x');
    if (sides.size() != 2) throw RouteFailure("\"" + text + "\" is not a size such as 800x600");
    return {Words(sides[0]).Count(), Words(sides[1]).Count()};
}

float ParseTaps(const std::string& text) {
    constexpr float FASTEST_TAPS = 30;  // Every other frame: a press is a frame down and one up.
    const float taps = Words(text).Number();
    // The range is tested as a whole and negated so that NaN, for which both comparisons are
    // false, is refused too.
    if (!(taps > 0 && taps <= FASTEST_TAPS)) throw RouteFailure("--taps wants a number above 0 and at most 30");
    return taps;
}

float ParseLate(const std::string& text) {
    constexpr float SLOWEST_REACTION_SECONDS = 5;
    const float late = Words(text).Number();
    if (!(late >= 0 && late <= SLOWEST_REACTION_SECONDS)) throw RouteFailure("--late wants seconds from 0 to 5");
    return late;
}

// PATH differs from WORD only in a `use` line, where the value is resolved against the folder of
// the route's file. On the command line both are stored as given.
enum class Takes { NOTHING, WORD, PATH };
using Value = const std::string&;

struct Option {
    std::string_view name;
    Takes takes;
    void (*set)(Options& options, Value value);
};

constexpr Option OPTIONS[] = {
    {"edition", Takes::WORD,
     [](Options& options, Value name) { options.edition = Words(name).OneOf(EDITIONS).edition; }},
    {"seed", Takes::WORD, [](Options& options, Value seed) { options.seed = Words(seed).Count(); }},
    {"saves", Takes::PATH, [](Options& options, Value path) { options.saves = path; }},
    {"room", Takes::PATH, [](Options& options, Value path) { options.room = path; }},
    {"data", Takes::PATH, [](Options& options, Value path) { options.dataOverlay = path; }},
    {"window", Takes::WORD, [](Options& options, Value size) { options.window = ParseSize(size); }},
    {"shots", Takes::PATH, [](Options& options, Value path) { options.shots = path; }},
    {"report", Takes::PATH, [](Options& options, Value path) { options.report = path; }},
    {"draw", Takes::NOTHING, [](Options& options, Value) { options.drawsEvery = 1; }},
    {"draw-every", Takes::WORD, [](Options& options, Value count) { options.drawsEvery = Words(count).Count(); }},
    {"costs", Takes::PATH, [](Options& options, Value path) { options.costs = path; }},
    {"cpu-time", Takes::NOTHING, [](Options& options, Value) { options.timesCpu = true; }},
    {"cells", Takes::NOTHING, [](Options& options, Value) { options.printsCells = true; }},
    {"log", Takes::NOTHING, [](Options& options, Value) { options.printsLog = true; }},
    {"taps", Takes::WORD, [](Options& options, Value taps) { options.taps = ParseTaps(taps); }},
    {"late", Takes::WORD, [](Options& options, Value late) { options.lateSeconds = ParseLate(late); }},
};

}  // namespace

Options Options::FromCommandLine(std::span<char*> arguments) {
    Options options;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string_view word = *argument;
        if (!word.starts_with("--")) {
            if (!options.route.empty()) throw RouteFailure("only one route can be played");
            options.route = word;
            continue;
        }
        const Option& option = Words(word.substr(2)).OneOf(OPTIONS);
        const bool takesValue = option.takes != Takes::NOTHING;
        // This steps on to the value, and the loop's own step then passes it. The short circuit
        // keeps a flag from swallowing its neighbour: in `--draw cave.txt` the second word is
        // still read as the route.
        if (takesValue && ++argument == arguments.end()) throw RouteFailure(std::string(word) + " needs a value");
        option.set(options, takesValue ? *argument : "");
        // The name is a view of a literal in the table, so it stays valid when the options are
        // moved.
        options.m_Given.push_back(option.name);
    }
    if (options.route.empty()) throw RouteFailure("no route is named");
    return options;
}

void Options::TakeFromRoute(std::vector<RouteLine>& lines) {
    // The predicate also applies the option. It returns true for an overruled line as well, so no
    // `use` line is left among the steps.
    std::erase_if(lines, [this](const RouteLine& line) {
        Words words(line.text);
        if (!words.Take("use")) return false;
        AtLine(line, [&] {
            const Option& option = words.OneOf(OPTIONS);
            // The name was looked up first, so an unknown option fails even here. `use` lines are
            // not noted in `m_Given`, so of two for the same option the later one wins.
            if (std::ranges::count(m_Given, option.name) > 0) return;
            option.set(*this, option.takes == Takes::PATH ? PathFrom(line, words.Rest()) : words.Rest());
        });
        return true;
    });
}

}  // namespace skarvel
