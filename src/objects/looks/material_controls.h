#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace skarvel {

/// Scrolls the picture of its object's sprite through its frame.
class TextureScroll : public Component {
public:
    static void Describe(Schema<TextureScroll>& schema);

private:
    void OnCreate() override;
    void OnStep() override;

    float m_ScrollingSpeed = 0.04f;  ///< Turns a step.
    Material m_Material;
    float v = 0;
};

/// Chooses which of the masks a masking material belongs to.
class MaskLink : public Component {
public:
    static void Describe(Schema<MaskLink>& schema);

    int Layer() const { return m_Layer; }
    void SetLayer(int layer);

private:
    void OnFirstFrame() override;

    int m_Layer = 1;
    Material m_Material;  ///< The own sprite's, unless set.
};

}  // namespace skarvel
