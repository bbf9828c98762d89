/*
 * Turns the game's own achievement ids into those of the platform services, and keeps named flags
 * for the run. `Unlock` checks an id against the Google table, logs it and reports the table's
 * value. Both tables are built from one list on first use and then stay as they are, while flags
 * and visited levels live in per-run state.
 */
#include "core/achievements/achievements.h"

#include <array>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "frontend/services/game_services.h"

namespace skarvel {
namespace {

// Positions matter: `googleIds` numbers the ids in this order, so moving or inserting one changes
// the Google ids of those behind it.
constexpr std::array INTERNAL_IDS{"FINISH_GAME",
                                  "FINISH_TUTORIAL",
                                  "FINISH_GAME_WITHOUT_UPGRADE",
                                  "FINISH_1ST_WORLD_WITHOUT_DYING",
                                  "ALL_GEMS",
                                  "BOSS_IN_UNDER_2",
                                  "20_ACTIVE_BOMBS",
                                  "BOUNCE_BOSS",
                                  "VISIT_SECRETS",
                                  "LAMP_360"};

/// The game is not registered with the service, so these ids only have the form of the ones it would issue.
constexpr std::string_view GOOGLE_PREFIX = "SkarvelLocalOnly";
constexpr std::string_view IOS_PREFIX = "com.quorvex.ferndolwick.";

struct RunFlags {
    NameMap<bool> flags;
};

}  // namespace

void Achievements::Unlock(std::string_view id) {
    if (!googleIds().contains(id)) return Log::Error("There is no achievement \"{}\"", id);
    Log::Info("<color=yellow>UNLOCK CHEEVO: {}</color>", id);
    GameServices::ReportAchievement(googleIds().find(id)->second);
}

void Achievements::SetFlag(std::string_view name, bool value) {
    PerRun<RunFlags>().flags[std::string(name)] = value;
}

bool Achievements::GetFlag(std::string_view name) {
    const NameMap<bool>& flags = PerRun<RunFlags>().flags;
    // Looking up with `find` keeps a read from adding an entry; a flag that was never set reads as
    // false.
    const auto flag = flags.find(name);
    return flag != flags.end() && flag->second;
}

const NameMap<std::string>& Achievements::googleIds() {
    static const NameMap<std::string> ids = [] {
        NameMap<std::string> table;
        // The size is taken before the insertion, so the first id ends in 01 and the tenth in 10.
        for (const char* id : INTERNAL_IDS) table.emplace(id, fmt::format("{}{:02}", GOOGLE_PREFIX, table.size() + 1));
        return table;
    }();
    return ids;
}

const NameMap<std::string>& Achievements::iosIds() {
    static const NameMap<std::string> ids = [] {
        NameMap<std::string> table;
        for (const char* id : INTERNAL_IDS) table.emplace(id, std::string(IOS_PREFIX) + LowerCase(id));
        return table;
    }();
    return ids;
}

Achievements::LevelsVisited& Achievements::levelsVisited() {
    return PerRun<LevelsVisited>();
}

}  // namespace skarvel
