/*
 * Blinks a sprite with two countdowns, one for the whole run and one for the next toggle. Play
 * only raises the flag, so Reset has to wind the clocks for a new run.
 */
#include "objects/looks/sprite_flicker.h"

#include "engine/base/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace skarvel {

void SpriteFlicker::Describe(Schema<SpriteFlicker>& schema) {
    schema.Field("m_SpriteRen", &SpriteFlicker::m_SpriteRen)
        .Field("m_Duration", &SpriteFlicker::m_Duration)
        .Field("m_Frequency", &SpriteFlicker::m_Frequency)
        .Field("m_IsOnAtEnd", &SpriteFlicker::m_IsOnAtEnd)
        .Field("m_PlayOnAwake", &SpriteFlicker::m_PlayOnAwake)
        .Method("Play", &SpriteFlicker::Play)
        .Method("Stop", &SpriteFlicker::Stop)
        .Method("Reset", &SpriteFlicker::Reset)
        .Method("Toggle", &SpriteFlicker::Toggle);
}

void SpriteFlicker::Stop() {
    m_Playing = false;
    Reset();
}

void SpriteFlicker::Reset() {
    m_TweenClock = m_Duration;
    // A frequency of 0 gives an infinite wait, so the sprite never toggles.
    m_FreqClock = 1 / m_Frequency;
    m_SpriteRen->SetEnabled(m_IsOnAtEnd);
}

void SpriteFlicker::Toggle() {
    m_SpriteRen->SetEnabled(!m_SpriteRen->IsEnabled());
}

void SpriteFlicker::OnEnable() {
    if (m_PlayOnAwake) Play();
    // Reset leaves m_Playing alone, so a run begun by Play goes on.
    Reset();
}

void SpriteFlicker::OnFrame() {
    if (!m_Playing) return;
    m_TweenClock -= Clock::Delta();
    m_FreqClock -= Clock::Delta();
    if (m_TweenClock < 0) {
        m_Playing = false;
        m_SpriteRen->SetEnabled(m_IsOnAtEnd);
    } else if (m_FreqClock < 0) {
        // Adding keeps the overshoot: at 10 toggles a second, a clock at -0.02 goes on from 0.08.
        m_FreqClock += 1 / m_Frequency;
        Toggle();
    }
}

}  // namespace skarvel
