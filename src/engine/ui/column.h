#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// When enabled, lines up those of its children that are switched on from top to bottom, centred on its object.
class Column : public Component {
public:
    static void Describe(Schema<Column>& schema);

private:
    void OnEnable() override;

    float m_Spacing = 0;
};

}  // namespace skarvel
