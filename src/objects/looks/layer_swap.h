#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skarvel {

/// Moves its object to another physics layer for a while.
class LayerSwap : public Component {
public:
    static void Describe(Schema<LayerSwap>& schema);

    /// A name that is no layer is logged and changes nothing.
    void SetLayer(const std::string& name);
    void SetLayer(int layer) { Owner().SetLayer(Layer(layer)); }
    void SetLayer(Layer layer) { Owner().SetLayer(layer); }
    void ResetLayer() { Owner().SetLayer(m_OriginalLayer); }

private:
    void OnCreate() override { m_OriginalLayer = Owner().GetLayer(); }
    bool IsLayerName(const std::string& name) const { return Layer::Find(name).has_value(); }

    Layer m_OriginalLayer;
};

}  // namespace skarvel
