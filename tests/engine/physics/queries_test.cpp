/*
 * Places a few colliders and asks Physics for casts and overlaps, comparing points, normals and
 * the colliders found with plain geometry. No test runs a frame, so every query must reflect the
 * scene as it stands at that moment. Block supplies most of the shapes: a cell 16 wide and high,
 * reaching from 8 left to 8 right of the given point and 16 down.
 */
#include "engine/data/data_error.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace skarvel {
namespace {

const NamedLayer ENEMY{"Enemy"};

class QueriesTest : public EngineTest {
protected:
    /// A cell whose top is centred on `top`.
    static Collider& Block(Vec2 top) {
        return *Make("Block: {layer: InteractableScenery, components: {BoxCollider: {offset: [0, -8]}}}", top)
                    .Get<Collider>();
    }
};

TEST_F(QueriesTest, CastsGiveTheExactPointOnTheSurface) {
    Block({0, 0});
    Make("Ball: {components: {CircleCollider: {radius: 5}}}", {100, 0});
    Make("Diamond: {components: {BoxCollider: {size: [10, 10]}}}", {200, 0}).SetRotation(45);
    // Half the diagonal of the turned 10 by 10 box, about 7.07, is how high its tip stands; its
    // sides slope at 45 degrees, so both parts of their normal are slant.
    const float tip = 5 * std::sqrt(2.0f);
    const float slant = std::sqrt(0.5f);
    // An empty size makes the box a ray. For the circle of radius 5 at x 100, a ray at x 103 lands
    // at height sqrt(25 - 9) = 4, with the normal (3, 4) / 5. The overhanging box spans 5 to 23,
    // beyond the block's edge at 8, so the point is that corner and not below its middle.
    const struct {
        const char* what;
        Vec2 start, size, direction, point, normal;
    } CASES[] = {
        {"ray on a top", {3, 10}, {}, Vec2::DOWN, {3, 0}, Vec2::UP},
        {"ray on a side", {-20, -4}, {}, {5, 0}, {-8, -4}, Vec2::LEFT},
        {"box, flat: under its middle", {3, 5}, {18, 1}, Vec2::DOWN, {3, 0}, Vec2::UP},
        {"box, overhanging: the corner", {14, 5}, {18, 1}, Vec2::DOWN, {8, 0}, Vec2::UP},
        {"box that starts by touching", {0, 1}, {4, 2}, Vec2::DOWN, {0, 0}, Vec2::UP},
        {"ray on a circle", {103, 10}, {}, Vec2::DOWN, {103, 4}, {0.6f, 0.8f}},
        {"box's side on a circle", {103, 10}, {10, 2}, Vec2::DOWN, {100, 5}, Vec2::UP},
        {"box's corner on a circle", {108, 10}, {10, 2}, Vec2::DOWN, {103, 4}, {0.6f, 0.8f}},
        {"box on a turned box's tip", {201, 15}, {10, 2}, Vec2::DOWN, {200, tip}, Vec2::UP},
        {"box on a turned box's side", {208, 15}, {10, 2}, Vec2::DOWN, {203, tip - 3}, {slant, slant}},
    };
    for (const auto& cast : CASES) {
        const Hit hit = Physics::CastBox(cast.start, cast.size, cast.direction, 20);
        ASSERT_TRUE(hit) << cast.what;
        EXPECT_LT(Distance(hit.point, cast.point), 1e-3f) << cast.what;
        EXPECT_LT(Distance(hit.normal, cast.normal), 1e-3f) << cast.what;
    }
}

TEST_F(QueriesTest, ACastIgnoresWhatItStartsInButAnOverlapTestDoesNot) {
    Collider& upper = Block({0, 0});
    Collider& lower = Block({0, -20});
    EXPECT_EQ(Physics::CastRay({0, -8}, Vec2::DOWN, 30).collider, &lower);
    // This box reaches from -15.5 to -16.5 and so starts partly inside the upper block, which ends
    // at -16. It has to pass that one by and meet the lower block at -20.
    EXPECT_EQ(Physics::CastBox({0, -16}, {18, 1}, Vec2::DOWN, 6).collider, &lower);
    EXPECT_EQ(Physics::OverlapPoint({0, -8}), &upper);
}

TEST_F(QueriesTest, ACastMissesWhatIsTooFarBehindMaskedOutOrOnlyGrazed) {
    Block({0, 0});
    EXPECT_FALSE(Physics::CastLine({0, 10}, {0, 0.5f}));
    EXPECT_FALSE(Physics::CastRay({0, 10}, Vec2::UP, 100));
    EXPECT_FALSE(Physics::CastRay({0, 10}, Vec2::DOWN, 100, {ENEMY}));
    // The underside of this box lies at 0, level with the top of the block, so it slides along
    // without entering.
    EXPECT_FALSE(Physics::CastBox({-30, 4}, {8, 8}, Vec2::RIGHT, 100));
    EXPECT_FALSE(Physics::CastLine({0, 10}, {0, 10}));
}

TEST_F(QueriesTest, ARayCannotSlipThroughASeamAndABoxPrefersTheTileUnderItsMiddle) {
    Block({-8, 0});
    Collider& right = Block({8, 0});
    EXPECT_TRUE(Physics::CastRay({0, 10}, Vec2::DOWN, 20));
    // The box spans -6 to 12 and meets both tiles at the same distance; its middle at 3 lies over
    // the right one.
    EXPECT_EQ(Physics::CastBox({3, 2}, {18, 1}, Vec2::DOWN, 6).collider, &right);
}

TEST_F(QueriesTest, OverlapsComeInTheOrderOfEnablingAndIncludeTriggers) {
    std::vector<Collider*> made;
    // The positions are deliberately unsorted, so that an order by place would not pass for the
    // order of enabling.
    for (float x : {30, -30, 10, 0, -10}) made.push_back(&Block({x, 0}));
    made[2]->SetTrigger(true);
    Block({58, 0});  // Touches the circle and no more.
    const auto found = Physics::OverlapCircleAll({0, 0}, 50);
    EXPECT_EQ(std::vector(found.begin(), found.end()), made);
}

TEST_F(QueriesTest, AQuerySeesEveryChangeAtOnce) {
    Object& parent = Make("Parent: {children: {box: {position: [20, 0], components: {BoxCollider: {}}}}}");
    const Ref<BoxCollider> box = parent.GetAtOrBelow<BoxCollider>();
    EXPECT_TRUE(Physics::OverlapPoint({20, 0}));
    parent.SetPosition({0, 100});
    parent.SetLocalScale({-2, 1});
    EXPECT_FALSE(Physics::OverlapPoint({20, 0}));
    // The parent's scale of -2 mirrors the child from x 20 to -40 and doubles its width from 16 to
    // 32.
    EXPECT_EQ(box->Bounds(), Rect::Around({-40, 100}, {32, 16}));
    box->SetSize({16, 100});
    box->Owner().SetLayer(ENEMY);
    // The box now reaches 50 up from y 100, so 140 lies within it, which the old height of 16 did
    // not allow.
    EXPECT_TRUE(Physics::OverlapPoint({-40, 140}, {ENEMY}));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::OverlapPoint({-40, 140}));
}

TEST_F(QueriesTest, EveryLayerThatCodeNamesIsFoundAsTheEngineStarts) {
    // The list leaves out Enemy, which the constant at the top of this file names.
    WriteData("settings/layers.yaml", "- Default\n- Kickable\n");
    try {
        RestartEngine();
        ADD_FAILURE() << "started without the layer 'Enemy'";
    } catch (const DataError& error) {
        EXPECT_STREQ(error.what(), "data/settings/layers.yaml: the layer 'Enemy' that the code names is missing");
    }
}

}  // namespace
}  // namespace skarvel
