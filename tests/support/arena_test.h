#pragma once

#include <vector>

#include "engine/math/rect.h"
#include "player/bomb.h"
#include "player/player.h"
#include "support/game_test.h"
#include "support/keys.h"

namespace skarvel {

/// The real hero on the floor of a tall, empty room. Places count from where its feet started.
class ArenaTest : public GameTest {
protected:
    void SetUp() override;

    Vec2 Place(const Component& thing) const { return thing.Position() - m_Origin; }
    Vec2 Feet() const { return Place(Hero()); }
    static bool IsDead();
    /// Those alight, from the lowest to the highest.
    static std::vector<Bomb*> Bombs();

    Object& Block(Rect area);
    Object& Zone(Layer layer, Rect area);
    /// Counts cells from the hero's own, with rows upward.
    static Object& Put(const std::string& tile, int column, int row = 0);
    Bomb& PlaceBomb(Vec2 place);

    void Walk(Key key, int frames);
    /// Presses the action key, and runs the step that acts on it.
    void Press();
    /// Presses it `count` times, at a thumb's pace.
    void Lay(int count);

    Vec2 m_Origin;
};

}  // namespace skarvel
