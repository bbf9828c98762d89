#include "script/conditions.h"

#include <algorithm>
#include <limits>

#include "engine/base/clock.h"
#include "engine/base/strings.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scenes.h"
#include "fight/boss_view.h"
#include "levels/flow/level_start.h"
#include "levels/import/xml_group.h"
#include "player/player.h"
#include "watch/game_view.h"

namespace skarvel {
namespace {

/// What a figure is when the thing that it measures is not there. No comparison with it holds.
constexpr float NO_FIGURE = std::numeric_limits<float>::quiet_NaN();

struct Comparison {
    std::string_view name;
    bool (*holds)(float figure, float wanted);
};

constexpr Comparison COMPARISONS[] = {{"<", [](float figure, float wanted) { return figure < wanted; }},
                                      {"<=", [](float figure, float wanted) { return figure <= wanted; }},
                                      {">", [](float figure, float wanted) { return figure > wanted; }},
                                      {">=", [](float figure, float wanted) { return figure >= wanted; }}};

/// Reads `N`, which the figure must round to, or a comparison such as `>= N`.
Condition Compare(Words& words, std::function<float()> figure) {
    for (const Comparison& comparison : COMPARISONS) {
        if (!words.Take(comparison.name)) continue;
        return [figure, comparison, wanted = words.Number()] { return comparison.holds(figure(), wanted); };
    }
    return [figure, wanted = words.Number()] { return std::abs(figure() - wanted) < 0.5f; };
}

template <bool (*IS_SO)()>
Condition Flag(Words&, const Session&) {
    return IS_SO;
}

template <auto NAME>
Condition Named(Words& words, const Session&) {
    return [wanted = words.Next()] { return NAME() == wanted; };
}

template <int (*COUNT)()>
Condition Counted(Words& words, const Session&) {
    return Compare(words, COUNT);
}

Condition ItemsHeld(Words& words, std::string item) {
    return Compare(words, [item] { return GameView::ItemCount(item); });
}

template <float Vec2::*AXIS>
Condition HeroCell(Words& words, const Session&) {
    return Compare(words,
                   [] { return GameView::Hero() ? GameView::CellAt(GameView::Hero()->Position()).*AXIS : NO_FIGURE; });
}

/// `NAME`, alone or followed by `column`, `row` or `distance` and a comparison.
Condition ObjectIs(Words& words, const Session&) {
    const std::string name = words.Next();
    const auto measured = [&](float (*measure)(Vec2 place)) {
        return Compare(words, [name, measure] {
            const Ref<Object> object = GameView::Nearest(name);
            return object ? measure(object->Position()) : NO_FIGURE;
        });
    };
    // A tile's origin is its cell's top-left corner.
    static constexpr Vec2 TO_FEET = Vec2{0.5f, -1} * GameView::CELL_SIZE;
    if (words.Take("column")) return measured([](Vec2 place) { return GameView::CellAt(place + TO_FEET).x; });
    if (words.Take("row")) return measured([](Vec2 place) { return GameView::CellAt(place + TO_FEET).y; });
    if (words.Take("distance")) {
        return measured(
            [](Vec2 place) { return Distance(place + TO_FEET, Player::LastPosition()) / GameView::CELL_SIZE; });
    }
    return [name] { return GameView::Nearest(name) != nullptr; };
}

Condition Deaths(Words& words, const Session& session) {
    return Compare(words, [&session] { return session.journal.deaths; });
}

Condition SecondsPassed(Words& words, const Session&) {
    return Compare(words, [start = Clock::RealNow()] { return static_cast<float>(Clock::RealNow() - start); });
}

Condition GemsFound(Words& words, const Session& session) {
    return Compare(words,
                   [&session] { return GameView::ItemCount(LevelStart::GREENGEM) - session.journal.gemsAtCheckpoint; });
}

Condition RoomsUnvisited(Words& words, const Session& session) {
    return Compare(words, [&session, groups = XMLGroup::Load().m_Groups] {
        const auto isUnvisited = [&session](const LevelAsset& room) {
            return std::ranges::count(session.journal.rooms, room.name) == 0;
        };
        std::ptrdiff_t count = 0;
        for (const auto& group : groups) count += std::ranges::count_if(group.m_Xmls, isUnvisited);
        return count;
    });
}

Condition Unlocked(Words& words, const Session& session) {
    return [&session, id = words.Next()] { return std::ranges::count(session.journal.unlocked, id) > 0; };
}

Condition Logged(Words& words, const Session& session) {
    const std::string text = words.Next();
    const auto count = [&session, text] { return session.journal.CountLogged(text); };
    if (words.Take("times")) return Compare(words, count);
    return [count] { return count() > 0; };
}

Condition Shows(Words& words, const Session&) {
    return [text = words.Next()] { return GameView::Shows(text); };
}

Condition Saved(Words& words, const Session&) {
    return [key = words.Next(), value = words.Next()] {
        if (!Preferences::Has(key)) return false;
        // The type is taken from the value, as in `save`: reading a key as the other one logs a warning.
        const std::optional<int> number = ParseInt(value);
        return number ? Preferences::GetInt(key) == *number : Preferences::GetString(key) == value;
    };
}

struct ConditionKind {
    std::string_view name;
    Condition (*read)(Words& words, const Session& session);
};

constexpr ConditionKind CONDITIONS[] = {
    {"playing", Flag<GameView::IsPlaying>},
    {"grounded", Flag<GameView::IsGrounded>},
    {"dead", Flag<GameView::IsDead>},
    {"paused", Flag<GameView::IsPaused>},
    {"gameover", Flag<GameView::IsGameOver>},
    {"quit", Flag<Application::IsQuitting>},
    {"scene", Named<Scenes::Active>},
    {"room", Named<GameView::RoomName>},
    {"group", Named<GameView::GroupName>},
    {"column", HeroCell<&Vec2::x>},
    {"row", HeroCell<&Vec2::y>},
    {"gems", [](Words& words, const Session&) { return ItemsHeld(words, LevelStart::GREENGEM); }},
    {"found", GemsFound},
    {"keys", [](Words& words, const Session&) { return ItemsHeld(words, LevelStart::KEY_CARD); }},
    {"hearts", [](Words& words, const Session&) { return ItemsHeld(words, LevelStart::ELIXIR); }},
    {"bottles", Counted<GameView::BottlesOwned>},
    {"bombs", Counted<GameView::BombsAlight>},
    {"deaths", Deaths},
    {"unvisited", RoomsUnvisited},
    {"seconds", SecondsPassed},
    {"object", ObjectIs},
    {"boss", Named<BossView::Doing>},
    {"hits", Counted<BossView::HitsTaken>},
    {"unlocked", Unlocked},
    {"logged", Logged},
    {"saved", Saved},
    {"shows", Shows},
};

Condition ReadOne(Words& words, const Session& session) {
    if (!words.Take("not")) return words.OneOf(CONDITIONS).read(words, session);
    return [inner = ReadOne(words, session)] { return !inner(); };
}

}  // namespace

Condition ReadCondition(Words& words, const Session& session) {
    const Condition first = ReadOne(words, session);
    if (words.Take("and")) return [first, rest = ReadCondition(words, session)] { return first() && rest(); };
    if (words.Take("or")) return [first, rest = ReadCondition(words, session)] { return first() || rest(); };
    return first;
}

}  // namespace skarvel
