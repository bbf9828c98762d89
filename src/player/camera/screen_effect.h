#pragma once

#include <string>

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace skarvel {

/// Shows its camera's picture through a material, and slides one number of that material.
class ScreenEffect : public CameraEffect {
public:
    static void Describe(Schema<ScreenEffect>& schema);

    /// The first one on the main camera, or null.
    static Ref<ScreenEffect> Main();

    /// Nothing happens when the material has no such property.
    void SlideAttribute(std::string_view attribute, float initial, float value, float seconds, bool independentTime);
    void SlideAttributeTo1(float seconds) { SlideAttribute(m_Attribute, 0, 1, seconds, false); }
    void SlideAttributeTo0(float seconds) { SlideAttribute(m_Attribute, 1, 0, seconds, true); }
    // These two act only on the effect of that id.
    void SlideAttributeTo1(std::string_view id, float seconds);
    void SlideAttributeTo0(std::string_view id, float seconds);

    void ResetAttribute(std::string_view attribute, float value);
    float GetFloatAttribute(std::string_view attribute) const { return m_EffectMaterial.GetFloat(attribute); }
    float Val() const { return m_Val; }
    bool IsPlaying() const { return m_Playing; }

    void AddTo(ScreenPass& pass) const override;

    std::string m_ID;  ///< Also the id of its tween.
    Material m_EffectMaterial;

private:
    std::string m_Attribute = "_Alpha";
    float m_Val = 0;
    bool m_Playing = false;
};

}  // namespace skarvel
