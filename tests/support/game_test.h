#pragma once

#include <string>

#include "support/engine_test.h"

namespace skarvel {

class LevelStart;
class Player;

/// A test on the real game. It starts as an empty engine that knows the game's components.
class GameTest : public EngineTest {
protected:
    GameTest();

    /// Brings in the managers that live for the whole run, with none of the screens that come before a game.
    void LoadManagers();
    /// Starts or continues the saved game, and runs until the hero stands in it.
    void StartGame();
    /// Has a new game start in this room. Call it before the managers are loaded.
    void SetStartingRoom(const std::string& name);
    /// Plays the text of one level file in the importer's test mode.
    void StartRoom(const std::string& xml);

    static LevelStart& Flow();
    static Player& Hero();
};

}  // namespace skarvel
