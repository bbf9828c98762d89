/*
 * Tracks which levels have been visited and unlocks an achievement once all of them are. `Init`
 * must come first: it numbers the level files, reads the saved record against that count and fills
 * the lookup. After that, `Visit` adds each new level both to the `visited` list, which is what
 * gets saved, and to the per-run set, which tells whether a number is already known. New visits
 * reach the preferences only through `SaveToPrefs`.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "core/achievements/achievements.h"
#include "core/save/preference_keys.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/data/json_int.h"
#include "engine/platform/preferences.h"
#include "levels/import/xml_group.h"

namespace skarvel {
namespace {

constexpr std::string_view TELEPORTER_ROOM_MARK = "_TP";

struct Numbering {
    NameMap<int> nameToInt;
    std::set<int> lookup;
};

/// A damaged record may be any size: the first faults are named, and the rest only counted, so as not to flood the log.
constexpr int NAMED_FAULTS = 5;

/// A level is numbered from 0, and a number that is not one is left out rather than converted. A level is visited once,
/// since the record's length tells whether all of them are.
std::vector<int> ReadVisits(const nlohmann::json& numbers, int levelCount) {
    std::vector<int> visits;
    std::vector<bool> seen(levelCount);
    int faults = 0;
    for (const nlohmann::json& number : numbers) {
        const std::optional<int> level = IntOf(number);
        // The tests run from left to right: the number must exist before it is read, and be in
        // range before it indexes `seen`. With 3 levels, the record [2, 2, 7, 0] gives the visits
        // 2 and 0, and two faults.
        const bool isLevel = level && *level >= 0 && *level < levelCount;
        if (isLevel && !seen[*level]) {
            seen[*level] = true;
            visits.push_back(*level);
        } else if (++faults > NAMED_FAULTS) {
            continue;
        } else if (!isLevel) {
            Log::Warning("The record of visited levels is damaged: {} is no level, and is left out", number.dump());
        } else {
            Log::Warning("The record of visited levels is damaged: {} is there twice, and counts once", *level);
        }
    }
    if (faults > NAMED_FAULTS)
        Log::Warning(
            "The record of visited levels is damaged: {} more entries are no level or repeat one, and are "
            "left out",
            faults - NAMED_FAULTS);
    return visits;
}

std::vector<int> ReadSavedVisits(int levelCount) {
    const std::string text = Preferences::GetString(prefs::LEVELS_VISITED);
    // Parsing an empty text would throw, and a record not yet saved would be logged as damaged.
    if (text.empty()) return {};
    try {
        const nlohmann::json record = nlohmann::json::parse(text);
        // A missing key or a value that is no array throws here too, and so ends as an empty
        // record.
        return ReadVisits(record.at("visited").get_ref<const nlohmann::json::array_t&>(), levelCount);
    } catch (const nlohmann::json::exception& error) {
        Log::Warning("The record of visited levels is damaged and starts empty ({})", error.what());
        return {};
    }
}

void LogLevels(bool visited) {
    const Numbering& numbering = PerRun<Numbering>();
    for (const auto& [name, number] : numbering.nameToInt)
        if (numbering.lookup.contains(number) == visited) Log::Info("{} {}", name, number);
}

}  // namespace

void Achievements::LevelsVisited::Init(const XMLGroup& levelGroups) {
    NameMap<int>& nameToInt = PerRun<Numbering>().nameToInt;
    nameToInt.clear();
    int number = 0;
    for (const auto& group : levelGroups.m_Groups) {
        // The saved record holds these numbers, so the order of groups and files decides which
        // level a saved number means.
        for (const auto& file : group.m_Xmls)
            if (!Contains(file.name, TELEPORTER_ROOM_MARK)) nameToInt[file.name] = number++;
    }

    levelsVisited().visited = ReadSavedVisits(number);
    levelsVisited().LoadLookup();
}

void Achievements::LevelsVisited::Visit(std::string_view levelName) {
    Numbering& numbering = PerRun<Numbering>();
    const auto level = numbering.nameToInt.find(levelName);
    // Rooms left out of the numbering and levels already visited stop here, so the list gets no
    // repeats.
    if (level == numbering.nameToInt.end() || !numbering.lookup.insert(level->second).second) return;
    visited.push_back(level->second);
    if (VisitedAll()) Unlock("VISIT_SECRETS");
}

bool Achievements::LevelsVisited::VisitedAll() const {
    // Comparing sizes is enough only as long as the list holds valid numbers without repeats.
    return visited.size() == PerRun<Numbering>().nameToInt.size();
}

void Achievements::LevelsVisited::SaveToPrefs() {
    std::ranges::sort(visited);
    Preferences::SetString(prefs::LEVELS_VISITED, nlohmann::json{{"visited", visited}}.dump());
}

void Achievements::LevelsVisited::LoadLookup() const {
    PerRun<Numbering>().lookup.insert(visited.begin(), visited.end());
}

void Achievements::LevelsVisited::DebugLog() const {
    Log::Info("VISITED");
    LogLevels(true);
}

void Achievements::LevelsVisited::NotVisited() const {
    Log::Info("NOT VISITED");
    Log::Info("total:{}", PerRun<Numbering>().nameToInt.size());
    LogLevels(false);
}

}  // namespace skarvel
