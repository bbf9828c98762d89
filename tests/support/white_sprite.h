#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/scene/template.h"

namespace skarvel {

/// A white sprite with one more component, written as it would be in a template.
inline Object& MakeSpriteWith(const std::string& component) {
    return Template::FromText("Thing: {components: {SpriteRenderer: {sprite: white}, " + component + "}}")
        .Instantiate();
}

}  // namespace skarvel
