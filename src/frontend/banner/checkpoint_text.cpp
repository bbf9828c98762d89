/*
 * Runs the banner as a state machine that OnFrame() steps. WAIT fades the backdrop in, TICKER runs
 * three text sliders until all have finished, HOLD keeps the middle one moving, and FADE_OUT ends
 * in NONE or starts the waiting message. m_Clock times the wait and the hold, m_GradientClock the
 * fades of the backdrop. StartMessage() builds the sliders, so it must have run before any state
 * but NONE.
 */
#include "frontend/banner/checkpoint_text.h"

#include "engine/base/clock.h"
#include "engine/scene/schema.h"
#include "frontend/localisation/localised_text.h"

namespace skarvel {

void CheckpointText::Describe(Schema<CheckpointText>& schema) {
    schema.Field("m_Text", &CheckpointText::m_Text)
        .Field("m_TextDown", &CheckpointText::m_TextDown)
        .Field("m_TextUp", &CheckpointText::m_TextUp)
        .Field("m_Gradient", &CheckpointText::m_Gradient)
        .Field("m_WaitDelay", &CheckpointText::m_WaitDelay)
        .Field("m_CharDelay", &CheckpointText::m_CharDelay)
        .Field("m_AnimDelay", &CheckpointText::m_AnimDelay)
        .Field("m_HoldDelay", &CheckpointText::m_HoldDelay)
        .Field("m_GradientDelay", &CheckpointText::m_GradientDelay)
        .Field("m_SlideInOffset", &CheckpointText::m_SlideInOffset)
        .Field("m_WobbleOffset", &CheckpointText::m_WobbleOffset)
        .Field("m_WobbleSpeed", &CheckpointText::m_WobbleSpeed)
        .MethodWith("NewMsg", &CheckpointText::NewMsg)
        .Method("Dismiss", &CheckpointText::Dismiss)
        .Method("Hide", &CheckpointText::Hide);
}

void CheckpointText::OnCreate() {
    // Read before Hide(), which sets this alpha to 0 and would lose the backdrop's full strength.
    m_GradientTarget = m_Gradient->color.a;
    if (m_State == State::NONE) Hide();
}

void CheckpointText::SetFont(Font font) {
    for (Text* copy : Copies()) {
        copy->font = font;
        copy->spacing = LocalisedText::Tracking().value_or(copy->spacing);
    }
}

void CheckpointText::Hide() {
    m_State = State::NONE;
    m_MsgBuffer.clear();
    m_Gradient->color.a = 0;
    for (Text* copy : Copies()) copy->color.a = 0;
}

void CheckpointText::NewMsg(const std::string& message) {
    if (message.empty()) return;
    // If the banner is already fading out, Dismiss() returns at once; the fade goes on and at its
    // end takes whatever the buffer holds by then.
    if (m_State != State::NONE) {
        m_MsgBuffer = message;
        return Dismiss();
    }
    m_Msg = message;
    StartMessage();
}

void CheckpointText::StartMessage() {
    for (Text* copy : Copies()) {
        copy->color.a = 1;
        copy->text = m_Msg;
    }
    using Method = TextSlider::Method;
    // A slider lays out its text and keeps the corners while it is built, so the new words must be
    // set before this.
    m_MidSlider.emplace(*m_Text, Method::FADE, m_CharDelay, m_AnimDelay, 0, m_WobbleOffset, m_WobbleSpeed);
    m_UpSlider.emplace(*m_TextUp, Method::SLIDE, m_CharDelay, m_AnimDelay, m_SlideInOffset, 0, 0);
    m_DownSlider.emplace(*m_TextDown, Method::SLIDE, m_CharDelay, m_AnimDelay, -m_SlideInOffset, 0, 0);
    // Holds the middle text back by half a glide. With m_CharDelay 0.1 and m_AnimDelay 0.4 the
    // first characters of the copies start 0.1 seconds into TICKER, that of the middle text at
    // 0.3.
    m_MidSlider->m_CharClock += m_AnimDelay / 2;

    m_Gradient->color.a = 0;
    m_State = State::WAIT;
    m_Clock = m_WaitDelay;
    m_GradientClock = m_GradientDelay;
}

void CheckpointText::Dismiss() {
    if (m_State == State::NONE || m_State == State::FADE_OUT) return;
    BeginFadeOut();
    m_UpSlider->Hide();
    m_DownSlider->Hide();
    // Keeps further characters from starting; those on their way in still move on with Update().
    m_MidSlider->m_Finished = true;
}

void CheckpointText::BeginFadeOut() {
    m_State = State::FADE_OUT;
    m_GradientClock = m_GradientDelay;
}

void CheckpointText::OnFrame() {
    m_Clock -= Clock::Delta();
    switch (m_State) {
        case State::WAIT:
            return RunWait();
        case State::TICKER:
            return RunTicker();
        case State::HOLD:
            return RunHold();
        case State::FADE_OUT:
            return RunFadeOut();
        case State::NONE:
            return;
    }
}

void CheckpointText::RunWait() {
    // The fade-in fills the last part of the wait: with a wait of 2 seconds and a gradient delay
    // of 0.5 it starts after 1.5.
    if (m_Clock <= m_GradientClock) {
        m_GradientClock = std::max(m_GradientClock - Clock::Delta(), 0.0f);
        ShowGradient(1 - FadeLeft());
    }
    if (m_Clock <= 0) m_State = State::TICKER;
}

void CheckpointText::RunTicker() {
    m_MidSlider->Update();
    m_UpSlider->Update();
    m_DownSlider->Update();
    if (!m_MidSlider->m_Finished || !m_UpSlider->m_Finished || !m_DownSlider->m_Finished) return;
    m_State = State::HOLD;
    m_Clock = m_HoldDelay;
    m_GradientClock = m_GradientDelay;
}

void CheckpointText::RunHold() {
    m_MidSlider->Update();
    if (m_Clock <= 0) BeginFadeOut();
}

void CheckpointText::RunFadeOut() {
    m_GradientClock -= Clock::Delta();
    if (m_GradientClock < 0) {
        if (!m_MsgBuffer.empty()) {
            m_Msg = std::exchange(m_MsgBuffer, {});
            StartMessage();
            // StartMessage() has just set m_GradientClock to the full m_GradientDelay, so this
            // replaces the usual wait with one as long as the backdrop's fade-in. A message that
            // follows another thus comes sooner.
            m_Clock = m_GradientClock;
            return;
        }
        m_GradientClock = 0;
        m_State = State::NONE;
    }
    const float share = FadeLeft();
    ShowGradient(share);
    m_MidSlider->Update();
    // Must follow Update(), which gives characters still coming in an alpha of their own.
    // Characters that have not started are left out and stay hidden.
    m_MidSlider->SetColor(Color::WHITE.WithAlpha(share), m_MidSlider->m_ActiveChars);
}

float CheckpointText::FadeLeft() const {
    return m_GradientDelay > 0 ? m_GradientClock / m_GradientDelay : 0;
}

void CheckpointText::ShowGradient(float share) {
    m_Gradient->color = Color::WHITE.WithAlpha(m_GradientTarget * share);
}

}  // namespace skarvel
