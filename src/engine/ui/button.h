#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/scene/event.h"

namespace skarvel {

/// Fires its event when the mouse or a finger goes down on it and is lifted there. It works on a canvas and in the
/// world, but not while a group hides it.
class Button : public Component {
public:
    static void Describe(Schema<Button>& schema);

    /// As if it had been clicked.
    void Click();
    /// Under the mouse, or under that point in viewport units. While a button's click is answered, that button alone
    /// is pointed at.
    bool IsPointedAt() const;
    bool IsPointedAt(Vec2 viewportPoint) const { return Covers(viewportPoint); }
    bool IsPressed() const { return m_Finger.has_value(); }

    Ref<SpriteRenderer> image;  ///< What changes with its state; the one on its own object when unset.
    std::optional<Vec2> size;   ///< That can be hit, around the object; the bounds of the image when unset.
    bool interactable = true;
    bool selected = false;

    // A state without a sprite shows the normal one, which at first is the image's own. With no sprite at all it
    // leaves the image alone.
    Sprite normalSprite;
    Sprite highlightedSprite;
    Sprite pressedSprite;
    Sprite selectedSprite;
    Sprite disabledSprite;

    Event onClick;
    Event onPointerEnter;  ///< The mouse moved onto it, or a finger came down on it.

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

    bool Covers(Vec2 viewportPoint) const;
    bool AnswersAt(Vec2 viewportPoint) const;
    /// Says whether a finger has just clicked it.
    bool FollowFingers();
    Sprite SpriteOfState() const;

    bool m_Hovered = false;
    std::optional<int> m_Finger;  ///< That holds it down.
};

}  // namespace skarvel
