/*
 * Checks what the renderer puts on the screen by placing boxes, sprites, cameras and canvases and
 * reading pixels back. DrawnAt looks at one point of a fresh frame, while CaptureFrame gives the
 * whole picture for comparing two states. Graphics::DrawCalls tells of the last frame drawn, so
 * each count is read after a draw and before the next. Objects stay in the scene until their test
 * ends, so later checks build on earlier ones. The tests under NoWindowTest run without anything
 * to draw to.
 */
#include <algorithm>
#include <filesystem>

#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/draw_test.h"

namespace skarvel {
namespace {

class DrawingTest : public DrawTest {
protected:
    /// An effect that only washes the picture.
    struct Wash : CameraEffect {
        // Only adds its material to the pass that the camera's effects share; it draws nothing
        // itself.
        void AddTo(ScreenPass& pass) const override { pass.AddWash(material); }
        Material material;
    };
};

TEST_F(DrawingTest, SortsByLayerThenOrderThenDepthThenAge) {
    // Each box stays, so every call sets the new one against all before it.
    const auto addAndLook = [](const std::string& fields, float depth) {
        MakeBox("size: [4, 4], " + fields).SetDepth(depth);
        return DrawnAt({});
    };
    EXPECT_EQ(addAndLook("color: '#ff0000'", 0), RED);
    // Alike in all but age: the younger box covers the older.
    EXPECT_EQ(addAndLook("color: '#00ff00'", 0), GREEN);
    // A greater depth lies further back, so the blue box stays hidden.
    EXPECT_EQ(addAndLook("color: '#0000ff'", 1), GREEN);
    // Order outweighs depth: order 1 wins even from depth 5.
    EXPECT_EQ(addAndLook("color: '#0000ff', order: 1", 5), BLUE);
    // Layer outweighs both: neither order 9 nor depth -5 lifts a box out of Background, and order
    // -9 does not hold one in Effects down.
    EXPECT_EQ(addAndLook("color: '#ff0000', order: 9, layer: Background", -5), BLUE);
    EXPECT_EQ(addAndLook("color: '#ff0000', order: -9, layer: Effects", 5), RED);
}

TEST_F(DrawingTest, TilesMeetWithoutGapOrOverlapAtAnyScaleAndCameraPlace) {
    for (int column = -12; column <= 12; ++column)
        for (int row = -8; row <= 8; ++row) MakeBox("size: [4, 4], color: '#ffffff80'", Vec2(column, row) * 4);
    for (const float halfHeight : {15.0f, 13.3f, 17.77f}) {
        for (const float shift : {0.0f, 0.17f, 0.5f, -1.83f}) {
            m_Camera->halfHeight = halfHeight;
            m_Camera->SetPosition({shift, -shift});
            const Picture picture = Graphics::CaptureFrame();
            // White at half strength over black gives 128. A gap would leave 0 and an overlap
            // would be brighter, so every pixel has to match.
            EXPECT_EQ(std::ranges::count(picture.pixels, Pixel{128, 128, 128, 255}), std::ssize(picture.pixels))
                << halfHeight << " " << shift;
        }
    }
}

TEST_F(DrawingTest, AStillSpriteKeepsItsPixelsWhileTheCameraGlidesAtAnUnevenScale) {
    Make("Hero: {components: {SpriteRenderer: {sprite: bomb/idle_0}}}", {0, -10});
    m_Camera->halfHeight = 19.1f;
    const auto drawnPixels = [this](float cameraX) {
        m_Camera->SetPosition({cameraX, 0});
        std::vector<Pixel> pixels = Graphics::CaptureFrame().pixels;
        // Drops the background, so the sprite may land elsewhere on the screen, but its own pixels
        // must keep their colours, number and order.
        std::erase(pixels, BLACK);
        return pixels;
    };
    const std::vector<Pixel> first = drawnPixels(0);
    ASSERT_FALSE(first.empty());
    for (const float cameraX : {0.13f, 0.5f, 1.31f, -2.7f}) EXPECT_TRUE(drawnPixels(cameraX) == first) << cameraX;
}

TEST_F(DrawingTest, InterleavedTexturesShareDrawCallsUnlessTheyOverlap) {
    for (int index = 0; index < 3; ++index) {
        // Places 14 apart keep boxes 8 wide clear of each other, so all boxes can go before all
        // texts although their orders alternate.
        const Vec2 place(index * 14 - 14, 0);
        MakeBox(fmt::format("size: [8, 8], order: {}", 2 * index), place);
        Make(fmt::format("T: {{components: {{Text: {{text: x, size: 6, layer: Default, order: {}}}}}}}", 2 * index + 1),
             place);
    }
    // Neither the additive material nor a box far out of view costs a call of its own.
    MakeBox("size: [4, 4], material: additive, order: -1");
    MakeBox("size: [4, 4], order: 20", {1000, 0});
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::DrawCalls(), 2);

    // This box lies over the middle text and must be drawn after it, so it cannot join the earlier
    // boxes and takes a third call.
    MakeBox("size: [2, 2], color: '#ff0000', order: 10");
    EXPECT_EQ(DrawnAt({}), RED);
    EXPECT_EQ(Graphics::DrawCalls(), 3);
}

TEST_F(DrawingTest, WhatIsCutAwayBehindWallsNeverShows) {
    Object& bomb = Make("B: {scale: [3, -2], components: {SpriteRenderer: {sprite: bomb/idle_0}}}", {0, 15});
    const Picture whole = Graphics::CaptureFrame();
    MakeBox("size: [60, 10], color: '#ff0000', order: 1", {0, 10});
    MakeBox("size: [30, 10], color: '#ff0000', order: 1", {-15, -10});
    const Picture walled = Graphics::CaptureFrame();
    // Trimming what the walls hide must not shift or stretch the rest: each pixel is either wall
    // or just as it was before. The bomb is mirrored and unevenly scaled to make that harder.
    for (std::size_t index = 0; index < whole.pixels.size(); ++index)
        ASSERT_TRUE(walled.pixels[index] == RED || walled.pixels[index] == whole.pixels[index]) << index;

    bomb.Get<Renderer>()->material = Material::Named("masked");
    Graphics::DrawFrame();
    const int calls = Graphics::DrawCalls();
    // This box covers the whole view, so the scene has one object more and yet takes one call
    // less.
    MakeBox("size: [70, 40], order: 2");
    Graphics::DrawFrame();
    EXPECT_EQ(Graphics::DrawCalls(), calls - 1);
}

TEST_F(DrawingTest, AdditiveLightAddsAndAMaskShowsOnlyItsOwnLayer) {
    MakeBox("size: [4, 4], color: '#ff0000'", {0, 10});
    MakeBox("size: [4, 4], color: '#00ffff', material: additive", {0, 10});
    // Scenery without masks lets go of what they take, and masks that come after it still show.
    Graphics::DrawFrame();
    Graphics::NoteNewScenery();
    Graphics::DrawFrame();
    // The green box spans x from -20 to 20 and y from -4 to 4, and each mask is 8 wide around x =
    // -10 or 10. Green may show only where the box meets the mask of its own layer.
    MakeBox("size: [40, 8], color: '#00ff00', material: masked");
    MakeBox("size: [8, 20], material: mask_shape", {-10, 0});
    MakeBox("size: [8, 20], material: mask_shape", {10, 0}).Get<Renderer>()->OwnMaterial().SetInt("_Layer", 2);

    const Picture picture = Graphics::CaptureFrame();
    EXPECT_EQ(At(picture, {0, 10}), WHITE);
    EXPECT_EQ(At(picture, {-10, 0}), GREEN);
    // In turn: box without a mask, box under a mask of layer 2, and mask without a box, which
    // paints nothing itself.
    for (const Vec2 unlit : {Vec2{0, 0}, Vec2{10, 0}, Vec2{-10, 8}}) EXPECT_EQ(At(picture, unlit), BLACK);
}

TEST_F(DrawingTest, FlickerBlinksOnlyTheRendererThatAskedForIt) {
    // OwnMaterial gives this renderer values of its own; set on the shared material, the flag
    // would make the second box blink too.
    MakeBox("size: [4, 4], material: flicker", {-5, 0}).Get<Renderer>()->OwnMaterial().SetFloat("_IsFlickering", 1);
    MakeBox("size: [4, 4], material: flicker", {5, 0});
    int shown = 0;
    for (int frame = 0; frame < 16; ++frame) {
        RunFrames();
        shown += DrawnAt({-5, 0}) == WHITE;
        EXPECT_EQ(DrawnAt({5, 0}), WHITE);
    }
    // Shown for half of the 16 frames.
    EXPECT_EQ(shown, 8);
}

TEST_F(DrawingTest, ScrollingWrapsThePictureInsideItsFrame) {
    const Ref<SpriteRenderer> gem =
        Make("G: {components: {SpriteRenderer: {sprite: gem/small}}}").Get<SpriteRenderer>();
    const Picture still = Graphics::CaptureFrame();
    const float height = gem->sprite.Size().y;
    // _PosY counts in heights of the sprite, so 2 / height moves the picture by two units and the
    // middle turns up at y = -2.
    gem->OwnMaterial().SetFloat("_PosY", 2 / height);
    EXPECT_EQ(DrawnAt({0, -2}), At(still, {0, 0}));
    EXPECT_NE(Graphics::CaptureFrame().pixels, still.pixels);
    // One whole height wraps round to where it began.
    gem->OwnMaterial().SetFloat("_PosY", 1);
    EXPECT_EQ(Graphics::CaptureFrame().pixels, still.pixels);
}

TEST_F(DrawingTest, EffectsShareOnePassThatSparesTheOverlayAndIsSkippedWhileNeutral) {
    MakeBox("size: [100, 100], color: '#0000ff'");
    MakeBox("size: [4, 4], color: '#00ff00', layer: UI", {10, 0});
    // Copies of a Material share their values, so what is set through these two later reaches the
    // effects on the camera.
    const Material whiteout = m_Camera->Owner().Add<Wash>().material = Material::Named("whiteout");
    const Material darken = m_Camera->Owner().Add<Wash>().material = Material::Named("darken");
    ChromaticAberration& aberration = m_Camera->Owner().Add<ChromaticAberration>();
    EXPECT_EQ(DrawnAt({}), BLUE);
    const int plainCalls = Graphics::DrawCalls();

    whiteout.SetFloat("_Alpha", 1);
    darken.SetFloat("_Alpha", 0);
    // The pass costs one call whether the aberration takes part (6) or rests (0), and the box on
    // the UI layer keeps its green.
    for (const float strength : {0, 6}) {
        aberration.strength = strength;
        EXPECT_EQ(DrawnAt({}), (Pixel{0x12, 0x0c, 0x1f, 255}));
        EXPECT_EQ(DrawnAt({10, 0}), GREEN);
        EXPECT_EQ(Graphics::DrawCalls(), plainCalls + 1);
    }
}

TEST_F(DrawingTest, AberrationAndALowerResolutionKeepThePictureUprightAndInPlace) {
    // Off the centre both ways, so a picture that is flipped or moved would show at the points
    // below.
    MakeBox("size: [8, 8]", {22, 8});
    Screen::LimitResolution({120, 60});
    EXPECT_EQ(Screen::Size(), (PixelSize{120, 60}));
    EXPECT_EQ(DrawnAt({22, 8}), WHITE);
    EXPECT_EQ(DrawnAt({22, -8}), BLACK);

    m_Camera->Owner().Add<ChromaticAberration>().strength = 20;
    // The box ends at x = 26. Red alone is pushed outwards past that edge, which leaves pure red
    // at 27.5.
    EXPECT_EQ(DrawnAt({27.5f, 10}), RED);
}

// The surface that the effect draws through is let go of while the effect rests.
TEST_F(DrawingTest, AnAberrationThatComesBackDrawsAsItDidAtFirst) {
    MakeBox("size: [8, 8]", {22, 8});
    ChromaticAberration& aberration = m_Camera->Owner().Add<ChromaticAberration>();
    for (int time = 0; time < 2; ++time) {
        aberration.strength = 20;
        EXPECT_EQ(DrawnAt({27.5f, 10}), RED);
        aberration.strength = 0;
        // At rest the box is plain white again and no red is left beyond its edge.
        EXPECT_EQ(DrawnAt({22, 8}), WHITE);
        EXPECT_EQ(DrawnAt({27.5f, 10}), BLACK);
    }
}

TEST_F(DrawingTest, ASecondCameraDrawsIntoATextureThatCanBeShownAndSaved) {
    // Fills the upper half of what the second camera sees, y from 0 to 10, and lies far outside
    // the main camera's view.
    MakeBox("size: [20, 10], color: '#ff0000'", {500, 5});
    const Ref<Camera> viewer =
        Make("V: {components: {Camera: {main: false, halfHeight: 10, target: [20, 20], background: '#0000ff'}}}",
             {500, 0})
            .Get<Camera>();
    // Nothing has been drawn into the target yet.
    EXPECT_TRUE(viewer->target.Read().IsEmpty());
    Make("I: {components: {Image: {size: [10, 10]}}}").Get<Image>()->texture = viewer->target;
    EXPECT_EQ(DrawnAt({0, 3}), RED);
    EXPECT_EQ(DrawnAt({0, -3}), BLUE);

    const std::string path = SavePath() + "/shot.png";
    ASSERT_TRUE(viewer->target.Read().SavePng(path));
    const Picture saved = Picture::LoadPng(path);
    // Rows of a picture count from the top, so row 2 is in the red half and row 17 in the blue.
    EXPECT_EQ(saved.At(10, 2), RED);
    EXPECT_EQ(saved.At(10, 17), BLUE);
    EXPECT_FALSE(saved.SavePng(SavePath() + "/no/such/folder.png"));
}

TEST_F(DrawingTest, ACanvasIgnoresTheCameraAndItsGroupsFadeAndHideIt) {
    Object& canvas = Make(R"(
Canvas:
  components: {Canvas: {}, CanvasGroup: {}}
  children:
    corner:
      components: {Anchor: {point: [1, 1], offset: [-2, -2]}, Image: {size: [4, 4]}, CanvasGroup: {}})");
    m_Camera->SetPosition({700, -300});
    // The view reaches (30, 15); two units in from that corner is the middle of the image,
    // wherever the camera stands.
    EXPECT_EQ(DrawnAt({28, 13}), WHITE);
    for (CanvasGroup* group : canvas.GetAllAtOrBelow<CanvasGroup>()) group->alpha = 0.5f;
    // The alphas of nested groups multiply: 0.5 * 0.5 * 255 is 63.75, drawn as 64.
    EXPECT_EQ(DrawnAt({28, 13}), (Pixel{64, 64, 64, 255}));
    canvas.Get<Canvas>()->SetEnabled(false);
    EXPECT_EQ(DrawnAt({28, 13}), BLACK);
}

using NoWindowTest = EngineTest;

TEST_F(NoWindowTest, ScreenAndCameraMeasureAsIfThereWereOne) {
    const Ref<Camera> camera = Make("C: {components: {Camera: {halfHeight: 100}}}", {50, 0}).Get<Camera>();
    // The top middle of the view lands at half of 1136 across and at the full height of 640, as
    // screen places count upwards.
    EXPECT_EQ(camera->WorldToScreen({50, 100}), (Vec2{568, 640}));
    Screen::SetResolution({800, 600}, false);
    // The height of 200 units stays and the width follows the shape of the screen: 200 * 800 /
    // 600.
    EXPECT_NEAR(camera->ViewSize().x, 266.67, 0.01);
    EXPECT_TRUE(Graphics::CaptureFrame().IsEmpty());
}

TEST_F(NoWindowTest, UnknownNamesInDataAreErrors) {
    for (const std::string field : {"sprite: nothing", "layer: Nothing", "material: nothing"})
        EXPECT_THROW(Make("A: {components: {SpriteRenderer: {" + field + "}}}"), DataError) << field;
}

}  // namespace
}  // namespace skarvel
