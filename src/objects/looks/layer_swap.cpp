/*
 * Looks a layer up by its name and moves the owner there, while ResetLayer goes back to the layer
 * noted at creation.
 */
#include "objects/looks/layer_swap.h"

#include "engine/base/log.h"
#include "engine/scene/schema.h"

namespace skarvel {

void LayerSwap::Describe(Schema<LayerSwap>& schema) {
    // The explicit argument type picks the text overload among the three.
    schema.MethodWith<const std::string&>("SetLayer", &LayerSwap::SetLayer)
        .Accepting(&LayerSwap::IsLayerName)
        .Method("ResetLayer", &LayerSwap::ResetLayer);
}

void LayerSwap::SetLayer(const std::string& name) {
    const std::optional<Layer> layer = Layer::Find(name);
    if (!layer) return Log::Error("{} cannot move to the unknown layer '{}'", Owner().Path(), name);
    Owner().SetLayer(*layer);
}

}  // namespace skarvel
