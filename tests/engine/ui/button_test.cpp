/*
 * Feeds touches to a button in the corner of a canvas and checks when it fires, which sprite it
 * shows and where it stays as the window changes shape. Its click switches on a lamp object, and
 * the tests read the lamp to learn whether the button fired.
 */
#include "engine/ui/button.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/component_type.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace skarvel {
namespace {

// Touch positions are shares of the window, so the same corner serves at every resolution.
constexpr Vec2 CORNER{0.99f, 0.99f};
constexpr Vec2 MIDDLE{0.5f, 0.5f};

/// Asks its button, as its click is answered, whether that button is the one pointed at.
class PointedProbe : public Component {
public:
    static void Describe(Schema<PointedProbe>& schema) { schema.Method("Look", &PointedProbe::Look); }
    void Look() { pointed = Get<Button>()->IsPointedAt(); }
    // Stays empty until the click is answered, so a click that never came cannot pass for an
    // answer.
    std::optional<bool> pointed;
};

class ButtonTest : public EngineTest {
protected:
    void Finger(TouchPhase phase, Vec2 position, int finger = 0) {
        Input::Feed(Touch{finger, phase, position});
        // Each touch gets a frame of its own, so that a press is seen before its release.
        RunFrames();
    }

    /// Whether the button fired.
    bool Touches(Vec2 down, Vec2 up) {
        // A lamp left on by an earlier click would count as a new one.
        m_Lamp->SetActive(false);
        Finger(TouchPhase::BEGAN, down);
        Finger(TouchPhase::ENDED, up);
        return m_Lamp->IsActive();
    }

    Object& m_Canvas = Make(R"(
Canvas:
  components: {Canvas: {}, CanvasScaler: {}, CanvasGroup: {}}
  children:
    lamp: {active: false}
    button:
      components:
        Anchor: {point: [1, 1], offset: [-10, -10]}
        Image: {size: [20, 20]}
        Button: {pressedSprite: bomb/idle_0, disabledSprite: bomb/idle_1, onClick: [lamp/Object.SetActive true]})");
    // Both references are looked up in the canvas, so they have to be declared after it.
    Ref<Object> m_Lamp = m_Canvas.FindChild("lamp");
    Ref<Button> m_Button = m_Canvas.GetAtOrBelow<Button>();
};

TEST_F(ButtonTest, FiresOnlyForATouchThatBeginsAndEndsOnIt) {
    EXPECT_TRUE(Touches(CORNER, CORNER));
    EXPECT_FALSE(Touches(CORNER, MIDDLE));
    EXPECT_FALSE(Touches(MIDDLE, CORNER));
    // A canvas group at alpha 0 stops touches as well as hiding the button.
    m_Canvas.Get<CanvasGroup>()->alpha = 0;
    EXPECT_FALSE(Touches(CORNER, CORNER));
}

TEST_F(ButtonTest, ShowsItsState) {
    Finger(TouchPhase::BEGAN, CORNER);
    EXPECT_EQ(m_Button->image->sprite.Name(), "bomb/idle_0");
    Finger(TouchPhase::ENDED, CORNER);
    EXPECT_EQ(m_Button->image->sprite.Name(), "white");
    m_Button->interactable = false;
    EXPECT_FALSE(Touches(CORNER, CORNER));
    EXPECT_EQ(m_Button->image->sprite.Name(), "bomb/idle_1");
}

TEST_F(ButtonTest, TheFingerThatTapsPointsWhereverAnotherComesToRest) {
    ComponentTypes::Add<PointedProbe>();
    const Button& probed = *Make(R"(
Probed:
  components:
    Canvas: {}
    Image: {size: [20, 20]}
    Button: {onClick: [PointedProbe.Look]}
    PointedProbe: {})")
                                .Get<Button>();
    const Vec2 onIt = Vec2{0.5f, 0.5f};
    Finger(TouchPhase::BEGAN, onIt);
    Finger(TouchPhase::BEGAN, CORNER, 1);
    // The second finger came down later and took the pointer to the corner. When the first is
    // lifted, the pointer must be back on the button by the time its click is answered.
    EXPECT_FALSE(probed.IsPointedAt());
    Finger(TouchPhase::ENDED, onIt);
    EXPECT_EQ(probed.Get<PointedProbe>()->pointed, true);
}

TEST_F(ButtonTest, StaysInItsCornerAndTheReferenceInViewAtAnyShape) {
    // One shape is squarer, one wider and one upright, so width and height each get to be the
    // tight side. The canvas must still cover at least 379 by 213.
    for (const PixelSize size : {PixelSize{1024, 768}, {2520, 1080}, {300, 500}}) {
        Screen::SetResolution(size, false);
        RunFrames();
        EXPECT_TRUE(Touches(CORNER, CORNER)) << size.width;
        EXPECT_GE(m_Canvas.Get<Canvas>()->Area().x, 379);
        EXPECT_GE(m_Canvas.Get<Canvas>()->Area().y, 213);
    }
}

}  // namespace
}  // namespace skarvel
