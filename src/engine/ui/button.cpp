/*
 * Turns pointer input into hover, hold and click. OnFrame settles the hover, then the holding
 * finger, then the sprite, and runs the callbacks last, so they find this frame's state. Hit tests
 * go through Covers, to which AnswersAt adds that the button is interactable and not faded out
 * entirely.
 */
#include "engine/ui/button.h"

#include <utility>

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace skarvel {

void Button::Describe(Schema<Button>& schema) {
    schema.Field("image", &Button::image)
        .Field("size", &Button::size)
        .Field("interactable", &Button::interactable)
        .Field("highlightedSprite", &Button::highlightedSprite)
        .Field("pressedSprite", &Button::pressedSprite)
        .Field("selectedSprite", &Button::selectedSprite)
        .Field("disabledSprite", &Button::disabledSprite)
        .Field("onClick", &Button::onClick)
        .Field("onPointerEnter", &Button::onPointerEnter)
        .Method("Click", &Button::Click);
}

void Button::OnCreate() {
    if (!image) image = Get<SpriteRenderer>();
    const bool changesLooks = highlightedSprite || pressedSprite || selectedSprite || disabledSprite;
    if (image && changesLooks && !normalSprite) normalSprite = image->sprite;
}

void Button::OnDisable() {
    m_Hovered = false;
    // Forgetting the finger means that lifting it after the button is enabled again does not count
    // as a click.
    m_Finger.reset();
}

namespace {

/// The button whose click is being answered, so that whatever answers it finds the button that was tapped, even
/// when another finger came down meanwhile.
const Button* clicking = nullptr;

class ClickScope {
public:
    // The previous value is kept because clicks can nest: when A's handler calls Click on B, the
    // pointer goes from A to B, back to A and then to null.
    explicit ClickScope(const Button& button) : m_Outer(std::exchange(clicking, &button)) {}
    ~ClickScope() { clicking = m_Outer; }
    ClickScope(const ClickScope&) = delete;
    ClickScope& operator=(const ClickScope&) = delete;

private:
    const Button* m_Outer;
};

}  // namespace

void Button::Click() {
    if (!interactable) return;
    const ClickScope scope(*this);
    onClick.Invoke();
}

bool Button::IsPointedAt() const {
    return clicking ? clicking == this : Covers(Input::MousePosition());
}

bool Button::Covers(Vec2 viewportPoint) const {
    if (!size && !image) return false;
    const Rect target = size ? Rect::Around(Position(), *size) : image->Bounds();
    // The point is converted to canvas units if a canvas is found, and otherwise to world units
    // through the main camera. Without either nothing is hit.
    if (const auto canvas = Owner().GetAtOrAbove<Canvas>()) return target.Contains(canvas->FromViewport(viewportPoint));
    const Ref<Camera> camera = Camera::Main();
    return camera && target.Contains(camera->ViewportToWorld(viewportPoint));
}

bool Button::AnswersAt(Vec2 viewportPoint) const {
    return interactable && Covers(viewportPoint) && EffectOfGroupsOn(Owner()).alpha > 0;
}

void Button::OnFrame() {
    const bool wasHovered = m_Hovered;
    // The hover is tested again only when the mouse did something, so a button that slides under a
    // resting pointer does not become hovered.
    if (Input::MouseMoved() || Input::MousePressed() || Input::MouseReleased())
        m_Hovered = AnswersAt(Input::MousePosition());
    const bool clicked = FollowFingers();

    if (image && normalSprite) image->sprite = SpriteOfState() ? SpriteOfState() : normalSprite;
    // A press counts as entering even when the button was already hovered, as with a second tap on
    // the same spot.
    if (m_Hovered && (!wasHovered || Input::MousePressed())) onPointerEnter.Invoke();
    if (clicked) Click();
}

// Any finger counts, since the first may be busy steering.
bool Button::FollowFingers() {
    bool clicked = false;
    for (const Touch& touch : Input::Touches()) {
        // The latest finger to come down on the button takes over the hold, and lifting an earlier
        // one is then ignored.
        if (touch.phase == TouchPhase::BEGAN && AnswersAt(touch.position)) m_Finger = touch.finger;
        if (!touch.IsLifted() || m_Finger != touch.finger) continue;
        m_Finger.reset();
        // The hold ends wherever the finger is lifted, but a click also needs the ENDED phase and
        // a point still on the button.
        clicked = touch.phase == TouchPhase::ENDED && AnswersAt(touch.position);
    }
    return clicked;
}

Sprite Button::SpriteOfState() const {
    // Being disabled outranks hovering, and hovering outranks being selected. An empty result
    // makes OnFrame fall back to the normal sprite.
    if (!interactable) return disabledSprite;
    if (m_Hovered) return IsPressed() ? pressedSprite : highlightedSprite;
    return selected ? selectedSprite : normalSprite;
}

}  // namespace skarvel
