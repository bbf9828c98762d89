/*
 * Keeps a running tally of a run from two sources. Log lines arrive through the redirected log and
 * end in NoteLine, while NoteFrame polls GameView for what the hero is doing. Both fill the public
 * fields that WriteReport later reads.
 */
#include "watch/journal.h"

#include <algorithm>

#include "engine/base/strings.h"
#include "levels/flow/level_start.h"
#include "measure/allocations.h"
#include "watch/game_view.h"

namespace skarvel {
namespace {

// The game keeps no record of these two events but its log.
constexpr std::string_view UNLOCK_LINE = "UNLOCK CHEEVO: ";
constexpr std::string_view GROUP_LOAD_LINE = "Loading group ";

constexpr std::string_view CHECKPOINT_ROOM = "CHECKPOINT";

void AddOnce(std::vector<std::string>& names, const std::string& name) {
    if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
}

}  // namespace

Journal::Journal(bool printsLog) : m_PrintsLog(printsLog) {
    // The handler holds this pointer, so the destructor has to replace it before the journal is
    // gone.
    Log::Redirect([this](LogLevel level, std::string_view line) {
        const Allocations::Uncounted ownWork;
        NoteLine(level, Log::WithoutTags(line));
    });
}

Journal::~Journal() {
    Log::Redirect({});
}

void Journal::NoteFrame() {
    ++frames;
    // Counts only the step from alive to dead: a hero dead for 30 frames in a row adds one.
    if (GameView::IsDead() && !m_WasDead) ++deaths;
    m_WasDead = GameView::IsDead();
    const std::string room = GameView::RoomName();
    AddOnce(rooms, room);
    if (room == CHECKPOINT_ROOM) gemsAtCheckpoint = GameView::ItemCount(LevelStart::GREENGEM);
}

int Journal::CountLogged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(m_Lines, [text](const auto& line) { return Contains(line, text); }));
}

void Journal::NoteLine(LogLevel level, std::string line) {
    if (m_PrintsLog || level != LogLevel::INFO) fmt::print(stderr, "frame {}: {}\n", frames, line);
    if (level == LogLevel::ERROR) errors.push_back(line);
    if (line.starts_with(UNLOCK_LINE)) AddOnce(unlocked, line.substr(UNLOCK_LINE.size()));
    if (line.starts_with(GROUP_LOAD_LINE)) ++groupLoads;
    // Moving empties the line, so this comes last.
    m_Lines.push_back(std::move(line));
}

}  // namespace skarvel
