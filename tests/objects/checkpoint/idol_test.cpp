/*
 * Buys elixir bottles from an idol by laying bombs in its mouth, and checks the bottles, the gems
 * and who holds the controls. SetUp walks the hero through the pad at column 4 and waits for the
 * arrival, so each test begins on the idol's side with 500 gems. The hero owns one bottle at that
 * point, so a count of 2 means one sale and a count of 1 means none.
 */
#include "core/bus/messenger.h"
#include "core/pool/simple_pool.h"
#include "objects/checkpoint/checkpoint.h"
#include "objects/inventory/inventory.h"
#include "player/bomb.h"
#include "support/small_world_test.h"

namespace skarvel {
namespace {

class IdolTest : public SmallWorldTest {
protected:
    static constexpr int IDOL_COLUMN = 11;
    static constexpr int SECOND_BOTTLE_PRICE = 20;

    void SetUp() override {
        Play("....O");
        Flow().m_Inventory->StoreSession(LevelStart::GREENGEM, 500);
        WalkTo(4);
        AwaitArrival();
    }

    /// Lays a bomb into the idol's mouth, and waits for its answer.
    void Offer() {
        // After an earlier offering the hero stands four columns past the idol. Going back to
        // column 9 first makes him reach the mouth from the left each time.
        WalkTo(IDOL_COLUMN - 2);
        WalkTo(IDOL_COLUMN);
        Press();
        WalkTo(IDOL_COLUMN + 4);
        RunSeconds(4);
    }
};

TEST_F(IdolTest, SellsOneBottleAVisit) {
    for (int offering = 0; offering < 2; ++offering) Offer();
    EXPECT_EQ(Flow().m_ElixirBottles, 2);
    EXPECT_EQ(Gems(), 500 - SECOND_BOTTLE_PRICE);
}

TEST_F(IdolTest, SellsABottleForExactlyItsPriceAndNotOneGemLess) {
    for (const int gems : {SECOND_BOTTLE_PRICE - 1, SECOND_BOTTLE_PRICE}) {
        // Emptied first, so that the hero holds exactly 19 gems and then 20, whatever SetUp or the
        // round before left. The 19 buy nothing; the 20 buy the second bottle and leave 0.
        Flow().m_Inventory->ClearItem(LevelStart::GREENGEM);
        Flow().m_Inventory->StoreSession(LevelStart::GREENGEM, gems);
        Offer();
    }
    EXPECT_EQ(Flow().m_ElixirBottles, 2);
    EXPECT_EQ(Gems(), 0);
}

TEST_F(IdolTest, TakesTheControlsForTheOfferingAndGivesThemBackWhateverTheyWere) {
    using Mode = PlayerInput::INPUTMODE;
    WalkTo(IDOL_COLUMN - 4);
    Checkpoint& idol = *Scenes::Find<Checkpoint>();
    for (const bool onBefore : {true, false}) {
        Hero().SetInput(onBefore);
        Object& bomb = SimplePool::Spawn(Template::Named("Bomb"), idol.Position());
        bomb.SetParent(Flow().m_Pool);
        // Hands the bomb over directly, so the hero needs no working input in the round that
        // switches it off beforehand. The controls are gone after one second and back after three,
        // in both rounds.
        idol.StartCheckpointUnlock(bomb);
        RunSeconds(1);
        EXPECT_EQ(Hero().m_InputController->Mode(), Mode::NONE) << onBefore;
        RunSeconds(2);
        EXPECT_EQ(Hero().m_InputController->Mode(), Mode::TOUCH) << onBefore;
        Messenger<>::Broadcast("UpgradeUnsuccessful");  // So that the idol takes the next bomb.
    }
}

TEST_F(IdolTest, LetsAKickedBombRollBy) {
    WalkTo(8);
    Press();
    // Rolls from column 8 towards the idol at 11. The bottle count stays at 1, so passing the
    // mouth is no offering.
    Scenes::Find<Bomb>()->Kick(Vec2::RIGHT);
    RunSeconds(4);
    EXPECT_EQ(Flow().m_ElixirBottles, 1);
}

TEST_F(IdolTest, AHeroReloadedDuringTheOfferingKeepsItsControls) {
    WalkTo(IDOL_COLUMN);
    Press();
    Messenger<>::Broadcast("ReloadRoom");
    RunSeconds(6);
    // The reload does not cancel the sale: the bottle still arrives, and the new hero has touch
    // input.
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
    // The wait outlasts a normal offering, so a payment still pending after the change of scene
    // would show here.
    EXPECT_EQ(Gems(), 500);
}

}  // namespace
}  // namespace skarvel
