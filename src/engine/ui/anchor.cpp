/*
 * Recomputes the object's local position from the canvas area on enabling and at each late frame,
 * writing it only when it differs.
 */
#include "engine/ui/anchor.h"

#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace skarvel {

void Anchor::Describe(Schema<Anchor>& schema) {
    schema.Field("point", &Anchor::m_Point).Field("offset", &Anchor::m_Offset);
}

void Anchor::OnEnable() {
    m_Canvas = Owner().GetAtOrAbove<Canvas>();
    OnLateFrame();
}

void Anchor::OnLateFrame() {
    if (!m_Canvas) return;
    // On an area of 400 by 200, point (1, -1) gives (200, -100) before the offset.
    const Vec2 place = m_Point * m_Canvas->Area() / 2 + m_Offset;
    if (place != Owner().LocalPosition()) Owner().SetLocalPosition(place);
}

}  // namespace skarvel
