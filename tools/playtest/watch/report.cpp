/*
 * Gathers one run into a JSON object and writes it to a file. Counts and timings come from the
 * session's journal and measurements, but scene, room, position and gems are read from the game at
 * the moment of the call, so it must come before the game moves on.
 */
#include "watch/report.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/scene/scenes.h"
#include "levels/flow/level_start.h"
#include "session.h"
#include "watch/game_view.h"

namespace skarvel {
namespace {

using Json = nlohmann::ordered_json;

Json MeanAndMax(const Samples& samples) {
    return {{"mean", samples.Mean()}, {"max", samples.Quantile(1)}};
}

// One slow sample in 1000 sets the max yet barely touches p99.
Json MeanAndTail(const Samples& samples) {
    return {{"mean", samples.Mean()}, {"p99", samples.Quantile(0.99)}, {"max", samples.Quantile(1)}};
}

}  // namespace

void WriteReport(const Session& session, const std::string& path) {
    const Journal& journal = session.journal;
    const Measurements& measured = session.measurements;
    const std::optional<Vec2> hero = GameView::HeroInRoom();
    // Without a hero, x and y are written as null. The trace is padded hex text: 255 gives
    // 00000000000000ff.
    const Json report{
        {"frames", journal.frames},
        {"scene", Scenes::Active()},
        {"group", GameView::GroupName()},
        {"room", GameView::RoomName()},
        {"x", hero ? Json(hero->x) : Json()},
        {"y", hero ? Json(hero->y) : Json()},
        {"deaths", journal.deaths},
        {"gems", GameView::ItemCount(LevelStart::GREENGEM)},
        {"errors", journal.errors.size()},
        {"upsets", journal.upsets},
        {"rooms", journal.rooms},
        {"unlocked", journal.unlocked},
        {"trace", fmt::format("{:016x}", measured.trace.Value())},
        {"logic_ms", MeanAndTail(measured.logicMs)},
        {"draw_ms", MeanAndTail(measured.drawMs)},
        {"bare_pass_ms", MeanAndTail(measured.barePassMs)},
        {"load_ms", MeanAndMax(measured.loadMs)},
        {"draw_calls", MeanAndMax(measured.drawCalls)},
        {"allocations", {{"median", measured.allocations.Quantile(0.5)}, {"max", measured.allocations.Quantile(1)}}},
    };
    std::ofstream file(path);
    // Invalid UTF-8 is replaced, where dump would otherwise throw. The flush makes a failed write
    // show in the check below.
    file << report.dump(2, ' ', false, Json::error_handler_t::replace) << std::endl;
    if (!file) throw RouteFailure("cannot write " + path);
}

}  // namespace skarvel
