#pragma once

#include "engine/math/vec3.h"
#include "engine/scene/component.h"

namespace skarvel {

class CanvasScaler;

/// Puts an element against an edge or a corner of the view, whatever the screen's shape.
class TuckToEdge : public Component {
public:
    static void Describe(Schema<TuckToEdge>& schema);

private:
    void OnFirstFrame() override;

    Vec2 Area() const;

    Ref<CanvasScaler> canvasScaler;
    Vec3 offset;
    Vec2 size;  ///< The element's own.
    bool top = false;
    bool bottom = false;
    bool right = false;
    bool left = false;
};

}  // namespace skarvel
