#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/vec2.h"

namespace skarvel {

class Object;
class Player;

/// What a route can see of the game. Nothing here changes it.
class GameView {
public:
    static constexpr float CELL_SIZE = 16;

    /// Null while there is none, or it is dead.
    static Ref<Player> Hero();
    /// The room that the hero is in, which in the checkpoint is not the game's current room. Null outside play.
    static Ref<Object> Room();
    static std::string RoomName();
    static std::string GroupName();

    /// In units from the room's top-left corner, y upward.
    static std::optional<Vec2> HeroInRoom();
    /// The cell that feet at this place in the world stand in: whole numbers are the middle of a column, and the
    /// floor of a row.
    static Vec2 CellAt(Vec2 feet);
    /// Whether the hero would find ground under its feet in this cell of the current room, as its own probe does.
    static bool HasFloor(Vec2 cell);
    /// Room and cell, in words.
    static std::string Whereabouts();

    /// The hero answers to the controls.
    static bool IsPlaying();
    static bool IsGrounded();
    static bool IsDead();
    static bool IsPaused();
    static bool IsGameOver();
    static bool IsHeroVisible();
    /// No wipe, fade or black-out lies over it.
    static bool IsPictureClear();
    /// The serial numbers of the looping sounds, music aside.
    static std::vector<int> LoopsSounding();

    static int ItemCount(std::string_view item);
    static int BottlesOwned();
    static int BombsAlight();
    /// Of the active objects whose name starts with the text, the nearest to the hero. Those in other rooms do not
    /// count.
    static Ref<Object> Nearest(std::string_view name);
    /// Whether one of the active objects whose name starts with the text, those in other rooms aside, meets the test.
    static bool AnyNamed(std::string_view name, const std::function<bool(Object& object)>& meets);

    /// The middle, in viewport units, of the button in view whose object's path ends so.
    static std::optional<Vec2> ButtonOnScreen(std::string_view pathEnd);
    /// Whether a text that is switched on holds these words.
    static bool Shows(std::string_view words);
};

}  // namespace skarvel
