#include "core/bus/messenger.h"
#include "core/spawning/spawn_once.h"
#include "objects/checkpoint/checkpoint.h"
#include "objects/inventory/inventory.h"
#include "player/bomb.h"
#include "support/small_world_test.h"

namespace skarvel {
namespace {

class IdolTest : public SmallWorldTest {
protected:
    static constexpr int IDOL_COLUMN = 11;

    void SetUp() override {
        Play("....O");
        Flow().m_Inventory->StoreSession(LevelStart::GREENGEM, 500);
        WalkTo(4);
        AwaitArrival();
    }
};

TEST_F(IdolTest, SellsOneBottleAVisit) {
    const int price = Flow().NextUpgradeCost();
    for (int offering = 0; offering < 2; ++offering) {
        WalkTo(IDOL_COLUMN - 2);
        WalkTo(IDOL_COLUMN);
        Press();
        WalkTo(IDOL_COLUMN + 4);
        RunSeconds(4);
    }
    EXPECT_EQ(Flow().m_ElixirBottles, 2);
    EXPECT_EQ(Gems(), 500 - price);
}

TEST_F(IdolTest, SellsABottleEvenWithoutTheTrailsThatShowThePayment) {
    Scenes::Find<Checkpoint>()->Get<SpawnOnce>()->Remove();
    WalkTo(IDOL_COLUMN);
    Press();
    WalkTo(IDOL_COLUMN + 4);
    RunSeconds(4);
    EXPECT_TRUE(TakeError("Checkpoint of"));
    EXPECT_EQ(CountLogged("is missing a trail spawner"), 1);
    EXPECT_EQ(Flow().m_ElixirBottles, 2);
}

TEST_F(IdolTest, LetsAKickedBombRollBy) {
    WalkTo(8);
    Press();
    Scenes::Find<Bomb>()->Kick(Vec2::RIGHT);
    RunSeconds(4);
    EXPECT_EQ(Flow().m_ElixirBottles, 1);
}

TEST_F(IdolTest, AHeroReloadedDuringTheOfferingKeepsItsControls) {
    WalkTo(IDOL_COLUMN);
    Press();
    Messenger<>::Broadcast("ReloadRoom");
    RunSeconds(6);
    EXPECT_EQ(Flow().m_ElixirBottles, 2);
    EXPECT_EQ(Hero().m_InputController->Mode(), PlayerInput::INPUTMODE::TOUCH);
}

TEST_F(IdolTest, LeavingForTheTitleEndsTheOfferingUnpaid) {
    WalkTo(IDOL_COLUMN);
    Press();
    Messenger<>::Broadcast("PausePressed");
    Messenger<>::Broadcast("GoToMainMenu");
    RunSeconds(6);
    EXPECT_EQ(Scenes::Active(), "MainMenu");
    EXPECT_EQ(Gems(), 500);
}

}  // namespace
}  // namespace skarvel
