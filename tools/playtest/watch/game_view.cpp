/*
 * Answers questions about the running game for steps and conditions: where the hero is, whether it
 * can be played, what is on screen and what sounds. Most answers start from the `LevelStart`
 * singleton and fall back to null, zero, false or an empty text when the game scene is not active
 * or the singleton is absent, so they can be asked at any time. Positions are also converted
 * between world units and cells of the current room, whose rows count downwards.
 */
#include "watch/game_view.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/scene_names.h"
#include "core/sound/sound_manager.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "levels/flow/level_start.h"
#include "levels/rooms/level.h"
#include "objects/checkpoint/checkpoint_room.h"
#include "objects/inventory/inventory.h"
#include "player/bomb.h"
#include "player/camera/follow_cam.h"
#include "player/camera/level_frame.h"
#include "player/camera/screen_effect.h"
#include "player/camera/screen_wipe.h"
#include "player/player.h"

namespace skarvel {
namespace {

/// Asking the singleton when there is none would make one.
Ref<LevelStart> Flow() {
    return LevelStart::HasInstance() ? LevelStart::Instance() : nullptr;
}

bool IsInGame() {
    return Flow() && Scenes::Active() == scenes::IN_GAME;
}

// An object with no `Level` at or above it belongs to no room and is not held to be in another
// one.
bool IsInAnotherRoom(const Object& object) {
    const Ref<Level> room = object.GetAtOrAbove<Level>();
    return room && &room->Owner() != GameView::Room();
}

}  // namespace

// Null also when the player object is inactive. A hero that is not null implies that `Flow()` is
// not null either, which other methods here rely on.
Ref<Player> GameView::Hero() {
    if (!IsInGame() || !Flow()->m_Player || !Flow()->m_Player->IsActive()) return nullptr;
    return Flow()->m_Player->Get<Player>();
}

Ref<Object> GameView::Room() {
    if (!IsInGame()) return nullptr;
    // The checkpoint room takes precedence, as the current level object is not where the hero is
    // then.
    if (Flow()->m_InCheckpoint && Flow()->m_CheckpointRoom) return &Flow()->m_CheckpointRoom->Owner();
    return Flow()->m_CurrentLevelObject;
}

std::string GameView::RoomName() {
    return Room() ? Room()->Name() : "";
}

std::string GameView::GroupName() {
    return Flow() ? Flow()->m_CurrentGroupID : "";
}

std::optional<Vec2> GameView::HeroInRoom() {
    if (!Hero() || !Room()) return std::nullopt;
    return Hero()->Position() - Room()->Position();
}

// Takes the point between the feet. Feet 2.5 cells right of the room's position and 4 cells below
// it give column 2, row 3. Whole numbers thus mean standing in the middle of a cell, on its lower
// edge.
Vec2 GameView::CellAt(Vec2 feet) {
    const Vec2 cells = (feet - (Room() ? Room()->Position() : Vec2{})) / CELL_SIZE;
    return {cells.x - 0.5f, -cells.y - 1};
}

bool GameView::HasFloor(Vec2 cell) {
    // Deep enough to be inside a ledge, whose collider is only a few units thick.
    constexpr float UNDER_FEET = 2;
    // The hero's template says what it stands on, even while the hero itself is dead.
    const Ref<Player> hero = IsInGame() && Flow()->m_Player ? Flow()->m_Player->Get<Player>() : nullptr;
    if (!hero || !Room()) return false;
    // The reverse of `CellAt`: the middle of the cell's lower edge, where the feet would be.
    const Vec2 feet = CornerOf(cell) + Vec2{0.5f, -1} * CELL_SIZE;
    return Physics::OverlapPoint(feet + Vec2::DOWN * UNDER_FEET, hero->GroundMask()) != nullptr;
}

std::string GameView::Whereabouts() {
    if (!Room()) return "scene " + Scenes::Active();
    // Without a hero the last known position is used, so a failure after a death still says where
    // it happened.
    const Vec2 cell = CellAt(Hero() ? Hero()->Position() : Player::LastPosition());
    return fmt::format("room {}, {}column {:.1f}, row {:.1f}", RoomName(), IsDead() ? "dead at " : "", cell.x, cell.y);
}

// True only if the player's input would move the hero now. The null check must come first, since
// the rest of the line reads through `hero` and `Flow()`. The camera must also be following and
// not panning.
bool GameView::IsPlaying() {
    const Ref<Player> hero = Hero();
    if (!hero || IsPaused() || Flow()->IsReloading() || hero->IsRespawning() || hero->m_IsTeleporting) {
        return false;
    }
    const Ref<FollowCam> camera = Flow()->CameraRig();
    const PlayerInput::INPUTMODE mode = hero->m_InputController->Mode();
    return mode != PlayerInput::INPUTMODE::CPU && mode != PlayerInput::INPUTMODE::NONE && camera->Following() &&
           !camera->Panning();
}

bool GameView::IsGrounded() {
    // The hero's own probe already finds the floor from a few units above it.
    constexpr float FASTEST_REST = 1;
    // A hero that falls at 1 unit per second or faster is not at rest yet, even if the probe has
    // found the floor.
    return Hero() && Hero()->IsGrounded() && Hero()->m_RigidBody->Velocity().y > -FASTEST_REST;
}

bool GameView::IsDead() {
    return IsInGame() && Flow()->m_IsPlayerDead;
}

bool GameView::IsPaused() {
    return IsInGame() && Flow()->m_IsPaused;
}

bool GameView::IsGameOver() {
    return IsInGame() && Flow()->m_GameOverIsDisplayed;
}

bool GameView::IsHeroVisible() {
    return Hero() && Hero()->Part<SpriteRenderer>("sprite").IsRunning();
}

// Wipes count in any scene. The black-out image and the screen effect are looked at only in the
// game, so the title is judged by wipes alone.
bool GameView::IsPictureClear() {
    const auto covers = [](const ScreenWipe* wipe) { return wipe->Coverage() > 0; };
    if (std::ranges::any_of(Scenes::FindAll<ScreenWipe>(), covers)) return false;
    if (!IsInGame()) return true;
    const Image& blackOut = LevelFrame::Instance()->Part<Image>("blackOut");
    if (blackOut.IsRunning() && blackOut.color.a > 0) return false;
    const ScreenEffect* effect = ScreenEffect::Main();
    // Under another id it is an alarm.
    return !effect || effect->m_ID != "Darken" || effect->GetFloatAttribute("_Alpha") == 1;
}

// Gives serials rather than clips, so that a caller can tell whether the very same playback is
// still sounding later.
std::vector<int> GameView::LoopsSounding() {
    std::vector<Playback> playbacks;
    AudioSource::CollectPlaybacks(playbacks);
    std::vector<int> loops;
    for (const Playback& playback : playbacks) {
        // A clip is music if the sound manager finds that same clip under its name. Music loops
        // too, but is left out here.
        const bool isMusic = SoundManager::Instance()->FetchMusic(playback.clip.Name()) == playback.clip;
        if (playback.settings.loop && !isMusic) loops.push_back(playback.serial);
    }
    return loops;
}

int GameView::ItemCount(std::string_view item) {
    return Flow() ? Flow()->m_Inventory->GetItemCount(item) : 0;
}

int GameView::BottlesOwned() {
    return Flow() ? Flow()->m_ElixirBottles : 0;
}

int GameView::BombsAlight() {
    if (!IsInGame()) return 0;
    return static_cast<int>(std::ranges::count_if(Flow()->Owner().GetAllAtOrBelow<Bomb>(), &Bomb::IsRunning));
}

Ref<Object> GameView::Nearest(std::string_view name) {
    return Nearest(name, Player::LastPosition());
}

// The callback returns false for each object, which keeps `AnyNamed` going through all matches. On
// equal distance the first one found stays; with no match the result is null.
Ref<Object> GameView::Nearest(std::string_view name, Vec2 place) {
    Object* nearest = nullptr;
    AnyNamed(name, [&](Object& object) {
        if (!nearest || Distance(object.Position(), place) < Distance(nearest->Position(), place)) nearest = &object;
        return false;
    });
    return nearest;
}

// The upper left corner. Rows count down while world y goes up, hence the minus.
Vec2 GameView::CornerOf(Vec2 cell) {
    return (Room() ? Room()->Position() : Vec2{}) + Vec2{cell.x, -cell.y} * CELL_SIZE;
}

// Names match by their beginning, so "door" also finds "door 2". `meets` is called only for active
// objects that are not in another room, and the search ends at the first one it accepts.
bool GameView::AnyNamed(std::string_view name, const std::function<bool(Object& object)>& meets) {
    return std::ranges::any_of(ObjectTree::Stage().Subtree(), [&](Object* object) {
        return object->IsActive() && object->Name().starts_with(name) && !IsInAnotherRoom(*object) && meets(*object);
    });
}

// The point is a share of the screen, from 0 to 1 on both axes, as strokes expect it. Buttons that
// match but lie outside are passed over, so a later match can still be found.
std::optional<Vec2> GameView::ButtonOnScreen(std::string_view pathEnd) {
    for (const Button* button : Scenes::FindAll<Button>()) {
        if (!button->IsRunning() || !button->Owner().Path().ends_with(pathEnd)) continue;
        const Ref<Canvas> canvas = button->Owner().GetAtOrAbove<Canvas>();
        const Ref<Camera> camera = Camera::Main();
        if (!canvas && !camera) continue;
        const Vec2 place = button->Position();
        // Positions on a canvas are measured from its middle: on one 400 wide, x = 100 gives 0.5 +
        // 0.25 = 0.75.
        const Vec2 point = canvas ? Vec2{0.5f + place.x / canvas->Area().x, 0.5f + place.y / canvas->Area().y}
                                  : camera->WorldToViewport(place);
        if (Rect{Vec2::ZERO, Vec2::ONE}.Contains(point)) return point;
    }
    return std::nullopt;
}

// Fully transparent text does not count as shown, though text hidden behind something else does.
bool GameView::Shows(std::string_view words) {
    return std::ranges::any_of(Scenes::FindAll<Text>(), [words](const Text* text) {
        return text->IsRunning() && text->color.a > 0 && Contains(text->text, words);
    });
}

}  // namespace skarvel
