/*
 * Places the children once on each enabling, keeping their x, so later changes among them show
 * only after it is enabled again.
 */
#include "engine/ui/column.h"

#include <algorithm>

#include "engine/scene/schema.h"

namespace skarvel {

void Column::Describe(Schema<Column>& schema) {
    schema.Field("spacing", &Column::m_Spacing);
}

void Column::OnEnable() {
    const auto children = Owner().Children();
    // Three children with a spacing of 10 land at 10, 0 and -10.
    float y = m_Spacing * (std::ranges::count_if(children, &Object::IsSwitchedOn) - 1) / 2;
    for (Object* child : children) {
        if (!child->IsSwitchedOn()) continue;
        child->SetLocalPosition({child->LocalPosition().x, y});
        y -= m_Spacing;
    }
}

}  // namespace skarvel
