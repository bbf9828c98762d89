#include <algorithm>

#include "engine/scene/scenes.h"
#include "player/bomb.h"
#include "player/player.h"
#include "script/conditions.h"
#include "steps/steps.h"
#include "watch/game_view.h"

namespace skarvel::steps {
namespace {

/// Half of what the hero walks in a frame, and a little more.
constexpr float NEAR_ENOUGH_COLUMNS = 0.8f / GameView::CELL_SIZE;

struct Way {
    std::string_view name;
    int direction;
};
constexpr Way SIDES[] = {{"left", -1}, {"right", 1}};

/// A step that moves the hero on purpose has failed when the hero dies of it.
Player& LivingHero() {
    if (!GameView::Hero()) throw RouteFailure(GameView::IsDead() ? "the hero died" : "there is no hero");
    return *GameView::Hero();
}

void RunAliveUntil(Session& session, const Condition& condition, const std::function<void()>& eachFrame = {}) {
    session.RunUntil([&] { return LivingHero().IsRunning() && condition(); }, eachFrame);
}

bool CanLay() {
    return GameView::IsPlaying() && GameView::IsGrounded();
}

void StopWalking(Session& session) {
    session.controls.Steer(0);
    session.RunFrames(2);  // One to hear of it, and one for the step that acts on it.
}

/// The hero obeys a frame late, so this is where it stops if the key is let go now.
float ColumnAfterNextStep() {
    constexpr float STEP_COLUMNS = 1.5f / GameView::CELL_SIZE;
    const PlayerInput::INPUTMOVEMENT state = LivingHero().m_InputController->InputState();
    const int direction = (state == PlayerInput::INPUTMOVEMENT::RIGHT) - (state == PlayerInput::INPUTMOVEMENT::LEFT);
    return GameView::CellAt(LivingHero().Position()).x + STEP_COLUMNS * static_cast<float>(direction);
}

/// False when the hero did not rise.
bool LayOne(Session& session) {
    RunAliveUntil(session, CanLay);
    const int bombsBefore = GameView::BombsAlight();
    const float heightBefore = LivingHero().Position().y;
    session.Tap(Control::ACTION);
    return GameView::BombsAlight() > bombsBefore || LivingHero().Position().y > heightBefore + 1;
}

void LayUntil(Session& session, const Condition& condition) {
    RunAliveUntil(session, condition, [&session] {
        if (CanLay()) LayOne(session);
    });
}

Ref<Bomb> NewestBomb() {
    const Snapshot<Bomb*> bombs = Scenes::FindAll<Bomb>();
    if (bombs.empty()) throw RouteFailure("no bomb was laid");
    return *std::ranges::max_element(bombs, {}, &Bomb::TimeLeft);
}

}  // namespace

void Walk(Session& session, Words& words) {
    const float column = words.Number();
    RunAliveUntil(session, GameView::IsPlaying);
    const Ref<Object> room = GameView::Room();
    const float direction = Sign(column - ColumnAfterNextStep());
    const auto hasArrived = [&] {
        // A pad takes the hero over on its way.
        if (LivingHero().m_IsTeleporting || GameView::Room() != room) return true;
        return direction * (column - ColumnAfterNextStep()) <= NEAR_ENOUGH_COLUMNS;
    };
    RunAliveUntil(session, hasArrived, [&] { session.controls.Steer(static_cast<int>(direction)); });
    StopWalking(session);
}

void Leave(Session& session, Words& words) {
    const Ref<Object> room = GameView::Room();
    const auto hasLeft = [room] { return GameView::Room() != room; };
    if (words.Take("up")) {
        LayUntil(session, hasLeft);
    } else if (!words.Take("down")) {
        session.controls.Steer(words.OneOf(SIDES).direction);
    }
    RunAliveUntil(session, hasLeft);
    session.controls.Steer(0);
    RunAliveUntil(session, GameView::IsPlaying);
}

void Lay(Session& session, Words& words) {
    if (words.Take("until")) return LayUntil(session, ReadCondition(words, session));
    const int count = words.Count();
    for (int bomb = 1; bomb <= count; ++bomb)
        if (!LayOne(session)) throw RouteFailure(fmt::format("bomb {} was not laid", bomb));
}

void Kick(Session& session, Words& words) {
    const int direction = words.OneOf(SIDES).direction;
    LayOne(session);
    const Ref<Bomb> bomb = NewestBomb();

    const float onTheBomb = LivingHero().Position().y;
    session.controls.Steer(-direction);
    RunAliveUntil(session, [onTheBomb] { return LivingHero().Position().y < onTheBomb - 2; });
    session.controls.Steer(0);
    RunAliveUntil(session, GameView::IsGrounded);

    session.controls.Steer(direction);
    RunAliveUntil(session, [bomb] { return !bomb->IsRunning() || bomb->Kicked(); });
    StopWalking(session);
}

}  // namespace skarvel::steps
