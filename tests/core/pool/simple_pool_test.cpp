/*
 * Checks the pool's bookkeeping by instance names, whose numbers tell a fresh instance from one
 * lent out again.
 */
#include "core/pool/simple_pool.h"

#include "support/game_test.h"

namespace skarvel {
namespace {

class Pooling : public GameTest {
protected:
    Object& Spawn(Vec2 position = {}) { return SimplePool::Spawn(m_Pebble, position); }

    Template m_Pebble = Template::FromText("Pebble: {}");
};

TEST_F(Pooling, AnInstanceGivenBackTwiceIsLentOutOnce) {
    Object& pebble = Spawn();
    SimplePool::Despawn(pebble);
    SimplePool::Despawn(pebble);

    EXPECT_EQ(&Spawn({3, 4}), &pebble);
    EXPECT_TRUE(pebble.IsActive());
    EXPECT_EQ(pebble.Position(), (Vec2{3, 4}));
    // The only pebble is lent out again. Had the second despawn counted, this call would return it
    // too instead of making number 2.
    EXPECT_EQ(Spawn().Name(), "Pebble (2)");
}

TEST_F(Pooling, PreloadedInstancesComeFirstAndDestroyedOnesAreSkipped) {
    SimplePool::Preload(m_Pebble, 2);
    EXPECT_EQ(SimplePool::InactiveCount(m_Pebble), 2);
    // Preloaded instances that were never lent out don't count towards the total.
    EXPECT_EQ(SimplePool::TotalCount(m_Pebble), 0);

    // The first one lent is number 2. Once it is destroyed in the pool, the next spawns give
    // number 1 and then a new number 3.
    Object& second = Spawn();
    SimplePool::Despawn(second);
    second.Destroy();
    EXPECT_EQ(Spawn().Name(), "Pebble (1)");
    EXPECT_EQ(Spawn().Name(), "Pebble (3)");
}

TEST_F(Pooling, DestroyingThePoolStartsAfreshAndSurvivorsCanStillBeGivenBack) {
    Object& parent = Object::Create("pool");
    const Ref<Object> child = &Spawn();
    child->SetParent(&parent);
    Object& survivor = Spawn();

    // The survivor isn't a child of the destroyed parent, so it lives on. Giving it back only
    // switches it off, and numbering begins again at 1.
    SimplePool::DestroyPool(parent);
    SimplePool::Despawn(survivor);
    EXPECT_FALSE(child);
    EXPECT_FALSE(survivor.IsActive());
    EXPECT_EQ(Spawn().Name(), "Pebble (1)");
}

TEST_F(Pooling, AStrangerIsDestroyed) {
    const Ref<Object> stranger = &Object::Create("stranger");
    SimplePool::Despawn(stranger);
    EXPECT_FALSE(stranger);
    EXPECT_EQ(CountLogged("Object 'stranger' wasn't spawned from a pool."), 1);
}

}  // namespace
}  // namespace skarvel
