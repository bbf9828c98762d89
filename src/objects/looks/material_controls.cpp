/*
 * Drives shader properties from component fields: one component advances a texture offset each
 * step, the other writes a mask number to a material.
 */
#include "objects/looks/material_controls.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace skarvel {

void TextureScroll::Describe(Schema<TextureScroll>& schema) {
    schema.Needs<SpriteRenderer>().Field("m_ScrollingSpeed", &TextureScroll::m_ScrollingSpeed);
}

void TextureScroll::OnCreate() {
    m_Material = Part<SpriteRenderer>().OwnMaterial();
}

void TextureScroll::OnStep() {
    // The remainder keeps v below one whole turn: 0.98 + 0.04 becomes 0.02.
    v = std::fmod(v + m_ScrollingSpeed, 1.0f);
    m_Material.SetFloat("_PosY", v);
}

void MaskLink::Describe(Schema<MaskLink>& schema) {
    schema.Field("m_Layer", &MaskLink::m_Layer)
        .Field("m_Material", &MaskLink::m_Material)
        .MethodWith("SetLayer", &MaskLink::SetLayer);
}

void MaskLink::SetLayer(int layer) {
    m_Layer = layer;
    m_Material.SetInt("_Layer", layer);
}

void MaskLink::OnFirstFrame() {
    // This has to come before SetLayer, which writes to m_Material at once.
    if (SpriteRenderer* renderer = Get<SpriteRenderer>(); renderer && !m_Material) m_Material = renderer->OwnMaterial();
    SetLayer(m_Layer);
}

}  // namespace skarvel
