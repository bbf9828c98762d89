#pragma once

#include "engine/render/camera.h"

namespace skarvel {

/// Jolts or stretches the colour fringes of the main camera.
class PunchAberation : public Component {
public:
    static void Describe(Schema<PunchAberation>& schema);

    /// The one on the main camera, or null.
    static Ref<PunchAberation> Main();
    /// The same, for what only shows: when there is none, it is logged as what `asker` is missing.
    static PunchAberation* Main(const Component& asker);

    void Punch();
    /// Swells to `volume`, holds it and ebbs again.
    void StretchTo(float volume, float inOutSeconds, float holdSeconds);
    void Reset() { m_Aberation->strength = m_RestVolume; }
    /// Makes the fringes look the same at any resolution.
    static float ScreenMultiply();

private:
    void OnCreate() override;

    float m_PunchTo = 0;
    float m_GlobalMultiply = 1.25f;
    float m_RestVolume = 0;
    Ref<ChromaticAberration> m_Aberation;
};

}  // namespace skarvel
