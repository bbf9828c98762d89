/*
 * Loads every template, scene, controller and movie by name, so that a fault in the data shows up
 * here and not in play. The tests share ExpectSound, which turns a DataError into a test failure,
 * and need the game's components to be registered first.
 */
#include "app/components/game_components.h"
#include "core/assets/misc_assets.h"
#include "engine/anim/controller.h"
#include "engine/anim/movie.h"
#include "engine/data/code_names.h"
#include "engine/data/data_error.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "objects/animation/anim_updater.h"
#include "support/engine_test.h"

namespace skarvel {
namespace {

class AllData : public EngineTest {
protected:
    // Templates and scenes name components, so these must be known before anything is loaded.
    AllData() { AddGameComponents(); }

    /// Goes on after a fault, so that one run shows them all.
    static void ExpectSound(const std::function<void()>& load) {
        try {
            load();
        } catch (const DataError& error) {
            // ADD_FAILURE records the fault without leaving the test. Exceptions other than
            // DataError are not caught here and end it.
            ADD_FAILURE() << error.what();
        }
    }
};

TEST_F(AllData, EveryTemplateAndSceneLoads) {
    for (const std::string& name : Template::Names()) ExpectSound([&] { Template::Named(name).Prototype(); });
    for (const std::string& name : Scenes::Names()) ExpectSound([&] { Scenes::Prototype(name); });
}

TEST_F(AllData, EveryNameThatCodeWritesIsDefined) {
    ExpectSound(CodeName::CheckAll);
}

TEST_F(AllData, EveryAnimationLoadsAndIsThereForThoseThatNameIt) {
    for (const std::string& name : Controller::Names())
        ExpectSound([&] { Controller::Named(DataNode::Parse(name, name)); });
    for (const std::string& name : Movie::Names()) ExpectSound([&] { Movie::Named(DataNode::Parse(name, name)); });
    for (const std::string& name : Template::Names()) {
        // A template can load well and still name an animation that does not exist, so each
        // animName is looked up as well.
        for (const AnimUpdater* player : Template::Named(name).Prototype().GetAllAtOrBelow<AnimUpdater>())
            EXPECT_TRUE(MiscAssets::Get().GetAnim(player->animName)) << name;
    }
}

}  // namespace
}  // namespace skarvel
