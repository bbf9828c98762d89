#include "script/conditions.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "core/physics_layers.h"
#include "engine/anim/animator.h"
#include "engine/base/clock.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/physics/collision_rules.h"
#include "engine/physics/physics.h"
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

using FigureTest = std::function<bool(float figure)>;

/// Reads `N`, which the figure must round to, or a comparison such as `>= N`.
FigureTest ReadComparison(Words& words) {
    for (const Comparison& comparison : COMPARISONS) {
        if (!words.Take(comparison.name)) continue;
        return [comparison, wanted = words.Number()](float figure) { return comparison.holds(figure, wanted); };
    }
    return [wanted = words.Number()](float figure) { return std::abs(figure - wanted) < 0.5f; };
}

Condition Compare(Words& words, std::function<float()> figure) {
    return [figure, holds = ReadComparison(words)] { return holds(figure()); };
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

// A tile's origin is its cell's top-left corner.
constexpr Vec2 TILE_TO_FEET = Vec2{0.5f, -1} * GameView::CELL_SIZE;

struct Measure {
    std::string_view name;
    float (*of)(Vec2 place);
};

constexpr Measure MEASURES[] = {
    {"column", [](Vec2 place) { return GameView::CellAt(place + TILE_TO_FEET).x; }},
    {"row", [](Vec2 place) { return GameView::CellAt(place + TILE_TO_FEET).y; }},
    {"distance",
     [](Vec2 place) { return Distance(place + TILE_TO_FEET, Player::LastPosition()) / GameView::CELL_SIZE; }},
};

const Measure* TakeMeasure(Words& words) {
    const auto taken =
        std::ranges::find_if(MEASURES, [&words](const Measure& measure) { return words.Take(measure.name); });
    return taken == std::end(MEASURES) ? nullptr : taken;
}

/// Whether the object, or the first of its parts that has an animator, is in that state: the way to see a creature
/// crouch before it hops, for instance.
bool IsInState(Object& object, const std::string& state) {
    for (Object* part : object.Subtree())
        if (const Animator* animator = part->Get<Animator>()) return animator->IsIn(StateName(state));
    return false;
}

/// Where `object NAME` looks from: the hero, or the corner of the cell named by `near COLUMN ROW`.
struct Landmark {
    std::optional<Vec2> cell;

    Vec2 Place() const { return cell ? GameView::CornerOf(*cell) : Player::LastPosition(); }
    Ref<Object> Nearest(std::string_view name) const {
        return cell ? GameView::Nearest(name, Place()) : GameView::Nearest(name);
    }
};

/// `COLUMN ROW`, a cell of the room's drawing.
Vec2 TakeCell(Words& words) {
    const float column = words.Number();
    return {column, words.Number()};
}

Landmark TakeLandmark(Words& words) {
    if (!words.Take("near")) return {};
    return {TakeCell(words)};
}

/// `NAME`, alone or followed by `column`, `row` or `distance` and a comparison, or by `in STATE`: the nearest object
/// so named. `near COLUMN ROW` after the name takes the nearest to that cell's corner in place of the hero, and
/// measures the distance from there.
Condition ObjectIs(Words& words, const Session&) {
    const std::string name = words.Next();
    const Landmark from = TakeLandmark(words);
    if (words.Take("in")) {
        return [name, from, state = words.Next()] {
            const Ref<Object> object = from.Nearest(name);
            return object && IsInState(*object, state);
        };
    }
    const Measure* measure = TakeMeasure(words);
    if (!measure) return [name, from] { return from.Nearest(name) != nullptr; };
    const bool fromLandmark = from.cell && measure->name == "distance";
    return Compare(words, [name, from, of = measure->of, fromLandmark] {
        const Ref<Object> object = from.Nearest(name);
        if (!object) return NO_FIGURE;
        // A landmark is a tile's origin already, so the object is measured from its own.
        return fromLandmark ? Distance(object->Position(), from.Place()) / GameView::CELL_SIZE : of(object->Position());
    });
}

/// `NAME` and any number of measures, each with its comparison: one object so named meets them all. Where several
/// darts fly at once, the nearest is not always the one that a route watches.
Condition AnyObjectIs(Words& words, const Session&) {
    const std::string name = words.Next();
    std::vector<std::pair<float (*)(Vec2), FigureTest>> tests;
    while (const Measure* measure = TakeMeasure(words)) tests.emplace_back(measure->of, ReadComparison(words));
    return [name, tests] {
        return GameView::AnyNamed(name, [&tests](Object& object) {
            return std::ranges::all_of(
                tests, [place = object.Position()](const auto& test) { return test.second(test.first(place)); });
        });
    };
}

/// `COLUMN ROW`: a hero standing there would have ground under it, such as a ledge that has formed again.
Condition FloorAt(Words& words, const Session&) {
    return [cell = TakeCell(words)] { return GameView::HasFloor(cell); };
}

/// `COLUMN ROW`: whether something that stops the hero lies in that cell of the room, such as a block that has not
/// broken, a bough or a ledge, which fill only the top of their cells, or a closed door.
Condition CellSolid(Words& words, const Session&) {
    return [cell = TakeCell(words)] {
        if (!GameView::Room()) return false;
        const Vec2 middle = GameView::CornerOf(cell) + Vec2{0.5f, -0.5f} * GameView::CELL_SIZE;
        const LayerMask stopping = PerRun<CollisionRules>().LayersMeeting(layers::PLAYER);
        // A little short of the whole cell, so that what fills a neighbour does not count.
        const Vec2 size = Vec2::ONE * (GameView::CELL_SIZE - 2);
        return std::ranges::any_of(Physics::OverlapBoxAll(middle, size, stopping),
                                   [](const Collider* collider) { return !collider->IsTrigger(); });
    };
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
    {"floor", FloorAt},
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
    {"any", AnyObjectIs},
    {"solid", CellSolid},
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
