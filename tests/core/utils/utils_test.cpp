/*
 * Checks the shared helpers for layer masks, angles, wrapping, shuffling and copying components,
 * and the dictionary that is stored as two lists. The cases lean towards the edges: an absent
 * layer, an empty range, a repeated key.
 */
#include "core/utils/utils.h"

#include <numeric>

#include "core/physics_layers.h"
#include "core/utils/serializable_dictionary.h"
#include "engine/physics/collider.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

using Utilities = GameTest;

TEST_F(Utilities, RemovingALayerThatIsNotInTheMaskLeavesItOut) {
    const LayerMask mask{layers::ENEMY, layers::SPIKES};
    EXPECT_EQ(Utils::RemoveLayerFromMask(mask, layers::PLAYER), mask);
    EXPECT_EQ(Utils::MaskToNames(Utils::RemoveLayerFromMask(mask, layers::ENEMY)), std::vector<std::string>{"Spikes"});
}

TEST_F(Utilities, AnglesRunClockwiseFromUpAndRangesWrapBothWays) {
    for (const auto& [vector, degrees] :
         {std::pair{Vec2::UP, 0}, {Vec2::RIGHT, 90}, {Vec2::DOWN, 180}, {Vec2::LEFT, 270}})
        EXPECT_NEAR(Utils::AngleFromVector2(vector), degrees, 1e-3);
    // The upper bound is outside the range, so 4 wraps to 0 in 0 to 4, and an empty range gives 0.
    EXPECT_EQ(Utils::wrapIntToRange(-1, 0, 4), 3);
    EXPECT_EQ(Utils::wrapIntToRange(4, 0, 4), 0);
    EXPECT_EQ(Utils::wrapIntToRange(5, 2, 2), 0);
    // The range is 2 wide, so 0.5 goes up to 2.5.
    EXPECT_FLOAT_EQ(Utils::wrapToRange(0.5f, 1, 3), 2.5f);
}

TEST_F(Utilities, AShuffleMovesEveryElement) {
    // An ordinary shuffle of five leaves some element in place about 63% of the time, so 50 rounds
    // would almost surely show it.
    for (int round = 0; round < 50; ++round) {
        std::vector<int> list(5);
        std::iota(list.begin(), list.end(), 0);
        Utils::ShuffleList(list);
        for (int index = 0; index < 5; ++index) ASSERT_NE(list[index], index);
    }
}

TEST_F(Utilities, AnAddedCopyHasTheOriginalsSettings) {
    const BoxCollider& original = *Make("A: {components: {BoxCollider: {size: [3, 5]}}}").Get<BoxCollider>();
    EXPECT_EQ(Utils::AddComponent(Object::Create("b"), original)->Size(), (Vec2{3, 5}));
}

TEST_F(Utilities, ADictionarySurvivesStoringAndRefusesListsThatDoNotMatch) {
    SerializableDictionary<std::string, int> stored;
    stored.Add("a", 1);
    stored.Set("b", 2);
    stored.BeforeStoring();

    SerializableDictionary<std::string, int> loaded;
    loaded.keys = stored.keys;
    loaded.values = stored.values;
    loaded.AfterLoading();
    EXPECT_EQ(loaded["b"], 2);
    EXPECT_THROW(loaded.Add("a", 3), std::invalid_argument);

    // Two keys are now left with one value, which loading must refuse.
    loaded.values.pop_back();
    EXPECT_THROW(loaded.AfterLoading(), std::length_error);
}

}  // namespace
}  // namespace skarvel
