/*
 * Works out an element's local position from the size of the view, once, at the first frame; later
 * changes of the view are not followed.
 */
#include "objects/motion/tuck_to_edge.h"

#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace skarvel {

void TuckToEdge::Describe(Schema<TuckToEdge>& schema) {
    schema.Field("canvasScaler", &TuckToEdge::canvasScaler)
        .Field("offset", &TuckToEdge::offset)
        .Field("size", &TuckToEdge::size)
        .Field("top", &TuckToEdge::top)
        .Field("bottom", &TuckToEdge::bottom)
        .Field("right", &TuckToEdge::right)
        .Field("left", &TuckToEdge::left);
}

void TuckToEdge::OnFirstFrame() {
    // Each part is -1, 0 or 1, and opposite edges chosen together cancel out to the middle.
    const Vec2 side{static_cast<float>(right - left), static_cast<float>(top - bottom)};
    Transform place = Owner().Local();
    // In a view 20 wide, an element 4 wide on the right goes to x = 8, so its edge reaches 10.
    place.position = Vec2{offset.x, offset.y} + side * (Area() - size) / 2;
    place.depth = offset.z;
    Owner().SetLocal(place);
}

Vec2 TuckToEdge::Area() const {
    if (canvasScaler && canvasScaler->scalesWithScreen) return canvasScaler->Area();
    const Camera* camera = Found(Camera::Main(), *this, "a main camera");
    return camera ? camera->ViewSize() : Vec2::ZERO;
}

}  // namespace skarvel
