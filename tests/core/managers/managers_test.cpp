/*
 * Checks how a manager is made on demand, survives a scene change and stays gone once destroyed,
 * and how its delayed actions follow the game clock.
 */
#include "core/managers/coroutine_manager.h"
#include "engine/base/clock.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

using Managers = GameTest;

TEST_F(Managers, OneIsMadeOnFirstUseOutlivesScenesAndIsNotMadeAgainOnceDestroyed) {
    EXPECT_FALSE(CoroutineManager::HasInstance());
    const Ref<CoroutineManager> manager = CoroutineManager::Instance();
    EXPECT_EQ(manager->Owner().Name(), "(singleton) CoroutineManager");

    WriteData("scenes/Empty.yaml", "");
    Scenes::Load("Empty");
    RunFrames();
    EXPECT_EQ(CoroutineManager::Instance(), manager);

    manager->Owner().Destroy();
    // Asking again gives null and one log line rather than a new object.
    EXPECT_FALSE(CoroutineManager::Instance());
    EXPECT_EQ(CountLogged("already destroyed on application quit"), 1);
}

TEST_F(Managers, TwoInTheSceneAreAnErrorAndTheFirstIsKept) {
    CoroutineManager& first = Object::Create("first").Add<CoroutineManager>();
    Object::Create("second").Add<CoroutineManager>();
    EXPECT_EQ(CoroutineManager::Instance(), &first);
    EXPECT_TRUE(TakeError("Something went really wrong"));
}

TEST_F(Managers, ADelayFollowsTheTimeScaleUnlessItIsZero) {
    std::string done;
    Clock::SetScale(0);
    // At scale 0 the 0.1 s wait makes no headway, however long the test runs. The delay of 0 is
    // still carried out, but not before DelayAction has returned.
    CoroutineManager::Instance()->DelayAction([&] { done += "late"; }, 0.1f);
    CoroutineManager::Instance()->DelayAction([&] { done += "soon "; }, 0);
    EXPECT_EQ(done, "");
    RunSeconds(1);
    EXPECT_EQ(done, "soon ");
    Clock::SetScale(1);
    RunSeconds(0.1f);
    EXPECT_EQ(done, "soon late");
}

}  // namespace
}  // namespace skarvel
