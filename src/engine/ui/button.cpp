#include "engine/ui/button.h"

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
    if (image && !normalSprite) normalSprite = image->sprite;
}

void Button::OnDisable() {
    m_Hovered = m_Pressed = false;
}

void Button::Click() {
    if (interactable) onClick.Invoke();
}

bool Button::IsPointedAt() const {
    if (!size && !image) return false;
    const Rect target = size ? Rect::Around(Position(), *size) : image->Bounds();
    if (const auto canvas = Owner().GetAtOrAbove<Canvas>())
        return target.Contains(canvas->FromViewport(Input::MousePosition()));
    const Ref<Camera> camera = Camera::Main();
    return camera && target.Contains(camera->ViewportToWorld(Input::MousePosition()));
}

void Button::OnFrame() {
    const bool wasHovered = m_Hovered;
    if (Input::MouseMoved() || Input::MousePressed() || Input::MouseReleased())
        m_Hovered = interactable && IsPointedAt() && EffectOfGroupsOn(Owner()).alpha > 0;
    const bool clicked = m_Pressed && m_Hovered && Input::MouseReleased();
    m_Pressed = Input::MousePressed() ? m_Hovered : m_Pressed && Input::MouseHeld();

    if (image && normalSprite) image->sprite = SpriteOfState() ? SpriteOfState() : normalSprite;
    if (m_Hovered && (!wasHovered || Input::MousePressed())) onPointerEnter.Invoke();
    if (clicked) Click();
}

Sprite Button::SpriteOfState() const {
    if (!interactable) return disabledSprite;
    if (m_Hovered) return m_Pressed ? pressedSprite : highlightedSprite;
    return selected ? selectedSprite : normalSprite;
}

}  // namespace skarvel
