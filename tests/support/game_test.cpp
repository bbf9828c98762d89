/*
 * Brings the real game up inside an engine test and goes straight into play. The managers come
 * first, then flags on the level flow, the level data and the game scene, and then frames until
 * the hero stands. A single room takes the same way, once the importer points at its file.
 */
#include "support/game_test.h"

#include <fstream>

#include "app/components/game_components.h"
#include "engine/data/data_files.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "player/player.h"

namespace skarvel {

GameTest::GameTest() {
    AddGameComponents();
}

void GameTest::LoadManagers() {
    // StartRoom and StartGame both come through here, so a second call must add nothing.
    if (!Scenes::Find<LevelStart>()) Template::Named("Managers").Instantiate();
}

void GameTest::StartGame() {
    LoadManagers();
    Flow().m_LoadedFromPreload = false;
    Flow().m_IntroPlayed = true;
    Flow().LoadLevelData();
    Flow().LoadGameScene(0);
    if (!RunUntil([] { return Flow().Hero() && Hero().IsGrounded(); })) throw std::runtime_error("no hero appeared");
}

void GameTest::SetStartingRoom(const std::string& name) {
    const std::string path = "templates/flow/game_flow.yaml";
    const std::string field = "m_StartingLevel: ";
    std::string flow = DataFiles::Read(path);
    // The value ends with its line, so the rest of the template is kept.
    const std::size_t value = flow.find(field) + field.size();
    WriteData(path, flow.replace(value, flow.find('\n', value) - value, name));
}

void GameTest::StartRoom(const std::string& xml) {
    LoadManagers();
    MapImporter& importer = *Flow().m_Importer;
    importer.m_TestMode = true;
    importer.m_TestLevelPath = SavePath() + "/test.xml";
    std::ofstream(importer.m_TestLevelPath) << xml;
    StartGame();
}

LevelStart& GameTest::Flow() {
    return *LevelStart::Instance();
}

Player& GameTest::Hero() {
    return *Flow().Hero();
}

}  // namespace skarvel
