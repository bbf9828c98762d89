#include "levels/scenery/backdrop.h"

#include <algorithm>
#include <set>

#include "engine/base/clock.h"
#include "engine/render/atlas/atlas.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "support/draw_test.h"
#include "support/game_test.h"

namespace skarvel {
namespace {

class BackdropTest : public DrawTest {
protected:
    BackdropTest() { ComponentTypes::Add<Backdrop>(); }

    /// A room around the origin, several times the size of the backdrop's picture.
    static void MakeRoom(const std::string& follow, const std::string& figure = "") {
        Make(
            "Room: {components: {BoxCollider: {size: [3000, 2000]}}, children: {backdrop: {components: "
            "{Backdrop: {m_Layers: [{m_Strips: jungle/backdrop/far, m_Follow: " +
            follow + ", m_Figures: [" + figure + "]}]}}}}}");
    }

    Picture SeenFrom(Vec2 position) {
        m_Camera->SetPosition(position);
        return Graphics::CaptureFrame();
    }
};

// So that a group's pages are all read while the screen is covered, and none in play.
TEST_F(BackdropTest, NamesEachPageThatItsPicturesAndFiguresDrawFromOnce) {
    const Ref<Backdrop> backdrop = Make(R"(
Backdrop:
  components:
    Backdrop:
      m_Layers:
        - {m_Strips: jungle/gorge/far, m_Figures: [{m_Frames: jungle/backdrop/flock}]}
        - {m_Strips: jungle/backdrop/middle})")
                                       .Get<Backdrop>();
    std::vector<AtlasPage*> pages;
    backdrop->AddPages(pages);
    EXPECT_EQ(pages, (std::vector{Sprite::Named("jungle/gorge/far_0").Info().page,
                                  Sprite::Named("jungle/backdrop/flock_0").Info().page}));
    EXPECT_NE(pages[0], pages[1]);
}

using GameBackdrops = GameTest;

// A group of the forge shows one of its distances: that one is drawn in one call, and no other's page is read.
TEST_F(GameBackdrops, EachOfTheForgesDistancesDrawsFromOnePageOfItsOwn) {
    std::set<AtlasPage*> pages;
    for (const char* distance : {"Backdrop_forge", "Backdrop_boiler_house", "Backdrop_crater", "Backdrop_roost"}) {
        std::vector<AtlasPage*> its;
        Template::Named(distance).Instantiate().Get<Backdrop>()->AddPages(its);
        EXPECT_EQ(its.size(), 1) << distance;
        pages.insert(its.begin(), its.end());
    }
    EXPECT_EQ(pages.size(), 4);
}

TEST_F(BackdropTest, FillsItsRoomWithoutSeamsAndNothingBeyond) {
    MakeRoom("[0.3, 0.3]");
    for (const Vec2 position : {Vec2{0, 0}, Vec2{-365.7f, 274.3f}, Vec2{1400.5f, -900.17f}})
        EXPECT_EQ(std::ranges::count(SeenFrom(position).pixels, BLACK), 0) << position.x;

    const Picture corner = SeenFrom({1500, 1000});
    EXPECT_NE(At(corner, {-1, -1}), BLACK);
    EXPECT_EQ(At(corner, {1, -1}), BLACK);
    EXPECT_EQ(At(corner, {-1, 1}), BLACK);
}

TEST_F(BackdropTest, SlidesByTheShareOfTheCamerasMoveThatItDoesNotFollow) {
    MakeRoom("[0.75, 1]");
    const Picture before = SeenFrom({0, 0}), after = SeenFrom({-40, 300});
    EXPECT_NE(before.pixels, after.pixels);
    for (float x = -25.5f; x < 15; ++x)
        for (float y = -12.5f; y < 12; ++y) ASSERT_EQ(At(before, {x, y}), At(after, {x + 10, y})) << x << " " << y;
}

TEST_F(BackdropTest, AFigureDriftsInEveryCopyOfItsPictureAndStaysInTheRoom) {
    // With this room's shift of the 512 x 384 picture, the block of ink starts at the origin.
    MakeRoom("[0, 0]", "{m_Frames: scenery/outline, m_Place: [494, 192], m_Velocity: [20, 0]}");
    const auto ink = At(SeenFrom({0, 0}), {8, -8});
    for (int frame = 0; frame < Clock::FRAMES_PER_SECOND; ++frame) Clock::BeginFrame();
    for (const Vec2 copy : {Vec2{0, 0}, Vec2{-1024, 384}}) {
        const Picture later = SeenFrom(copy);
        EXPECT_NE(At(later, {8, -8}), ink);
        EXPECT_EQ(At(later, {28, -8}), ink);
    }
    EXPECT_EQ(At(SeenFrom({-1516, 0}), {8, -8}), BLACK);
}

}  // namespace
}  // namespace skarvel
