/*
 * Drives the strength of the camera's chromatic aberration above its resting value and back, as a
 * quick jolt or as a swell with a pause. Both scale their peak by m_GlobalMultiply and the
 * screen's height.
 */
#include "player/camera/punch_aberation.h"

#include "engine/render/screen.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"

namespace skarvel {
namespace {

constexpr float REFERENCE_HEIGHT_PIXELS = 720;
constexpr float PUNCH_SECONDS = 0.15f;

}  // namespace

void PunchAberation::Describe(Schema<PunchAberation>& schema) {
    schema.Needs<ChromaticAberration>()
        .Field("m_PunchTo", &PunchAberation::m_PunchTo)
        .Field("m_GlobalMultiply", &PunchAberation::m_GlobalMultiply)
        .Method("Punch", &PunchAberation::Punch)
        .Method("Reset", &PunchAberation::Reset);
}

Ref<PunchAberation> PunchAberation::Main() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Get<PunchAberation>() : nullptr;
}

PunchAberation* PunchAberation::Main(const Component& asker) {
    return Found(Main(), asker, "a colour fringe on the main camera");
}

void PunchAberation::OnCreate() {
    m_Aberation = &Part<ChromaticAberration>();
    // Read once, so the strength at creation is what each effect returns to.
    m_RestVolume = m_Aberation->strength;
}

float PunchAberation::ScreenMultiply() {
    // A height of 1080 pixels gives 1.5, and 360 gives 0.5.
    return Screen::Height() / REFERENCE_HEIGHT_PIXELS;
}

void PunchAberation::Punch() {
    // The jump is immediate and only the way back is tweened. With m_PunchTo = 2, the default
    // multiplier and 1080 pixels, it starts at 1.25 * 2 * 1.5 = 3.75.
    m_Aberation->strength = m_GlobalMultiply * m_PunchTo * ScreenMultiply();
    Animate(*m_Aberation).Value(m_Aberation->strength, m_RestVolume, PUNCH_SECONDS);
}

void PunchAberation::StretchTo(float volume, float inOutSeconds, float holdSeconds) {
    // It captures by reference, so it must not outlive this call.
    const auto slideTo = [&](float strength) {
        return Animate(*m_Aberation).Value(m_Aberation->strength, strength, inOutSeconds);
    };
    NewSequence()
        .Append(slideTo(m_GlobalMultiply * ScreenMultiply() * volume).Easing(Ease::OUT_SINE))
        .Wait(holdSeconds)
        .Append(slideTo(m_RestVolume));
}

}  // namespace skarvel
