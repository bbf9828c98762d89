/*
 * Tweens one number of a material and hands that material to the camera's pass. The tween runs on
 * m_Val, and each update writes it to the property named by m_Attribute. m_Playing tells whether a
 * slide runs, so that a new one can kill it by m_ID first.
 */
#include "player/camera/screen_effect.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"

namespace skarvel {

void ScreenEffect::Describe(Schema<ScreenEffect>& schema) {
    schema.Field("m_ID", &ScreenEffect::m_ID)
        .Field("m_EffectMaterial", &ScreenEffect::m_EffectMaterial)
        .Field("m_Attribute", &ScreenEffect::m_Attribute)
        .MethodWith<float>("SlideAttributeTo1", &ScreenEffect::SlideAttributeTo1)
        .MethodWith<float>("SlideAttributeTo0", &ScreenEffect::SlideAttributeTo0);
}

Ref<ScreenEffect> ScreenEffect::Main() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Get<ScreenEffect>() : nullptr;
}

void ScreenEffect::SlideAttribute(std::string_view attribute, float initial, float value, float seconds,
                                  bool independentTime) {
    if (!m_EffectMaterial.HasProperty(attribute)) return;
    // Kept for later, because SlideAttributeTo1 and SlideAttributeTo0 slide whichever property was
    // used last.
    m_Attribute = attribute;
    m_Val = initial;
    // Two slides at once would both write m_Val.
    if (m_Playing) Tweens::Kill(m_ID);
    m_Playing = true;
    // The flash of a death lends the effect another material for a moment, which the slide must leave alone.
    Animate(*this)
        .Value(m_Val, value, seconds)
        .Id(m_ID)
        .Unscaled(independentTime)
        .OnUpdate([this, material = m_EffectMaterial] { material.SetFloat(m_Attribute, m_Val); })
        .OnComplete([this] { m_Playing = false; });
}

void ScreenEffect::SlideAttributeTo1(std::string_view id, float seconds) {
    if (id == m_ID) SlideAttributeTo1(seconds);
}

void ScreenEffect::SlideAttributeTo0(std::string_view id, float seconds) {
    if (id == m_ID) SlideAttributeTo0(seconds);
}

// Writes straight to the material and leaves m_Val alone, so Val() still gives the last value of
// the slide.
void ScreenEffect::ResetAttribute(std::string_view attribute, float value) {
    m_EffectMaterial.SetFloat(attribute, value);
    m_Playing = false;
}

void ScreenEffect::AddTo(ScreenPass& pass) const {
    pass.AddWash(m_EffectMaterial);
}

}  // namespace skarvel
