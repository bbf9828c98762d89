/*
 * Animates a text by rewriting the corners and colours of its laid-out glyphs. The constructor
 * stores the layout and hides everything; Update() then starts characters in order, one each time
 * m_CharClock runs out, and moves each started one along by its own clock. Offsets are measured
 * from the stored corners, so the text must keep its layout while the slider is in use.
 */
#include "frontend/banner/text_slider.h"

#include "engine/base/clock.h"

namespace skarvel {
namespace {

constexpr Color HIDDEN = Color::WHITE.WithAlpha(0);

}  // namespace

TextSlider::TextSlider(Text& text, Method method, float charDelay, float animDelay, float offset, float wobbleOffset,
                       float wobbleSpeed)
    : m_CharClock(charDelay),
      m_Text(&text),
      m_Method(method),
      m_CharDelay(charDelay),
      m_AnimDelay(animDelay),
      m_Offset(offset),
      m_WobbleOffset(wobbleOffset),
      m_WobbleSpeed(wobbleSpeed),
      m_Col(text.color) {
    text.Rebuild();
    for (const Glyph& glyph : text.Glyphs()) m_CachedMeshInfo.push_back(glyph.corners);
    m_Total = static_cast<int>(m_CachedMeshInfo.size());
    m_Clocks.assign(m_Total, animDelay);
    m_Wobble.assign(m_Total, 0);
    if (method == Method::SLIDE)
        for (int index = 0; index < m_Total; ++index) SetCharOffset(index, {0, offset});
    Hide();
}

void TextSlider::Update() {
    // At most one character starts in a frame, and the clock restarts from the full m_CharDelay
    // without carrying over the excess. The delay must be above zero, as a clock at zero starts
    // nothing.
    if (!m_Finished && m_CharClock > 0) {
        m_CharClock -= Clock::Delta();
        if (m_CharClock <= 0) StartNextChar();
    }
    for (int index = 0; index < m_ActiveChars; ++index) {
        if (m_Clocks[index] > 0)
            BringIn(index);
        else if (m_Method == Method::FADE)
            Bob(index);
    }
}

void TextSlider::StartNextChar() {
    m_CharClock = m_CharDelay;
    if (m_ActiveChars == m_Total) return;
    const int index = m_ActiveChars++;
    SetCharColor(index, HIDDEN);
    if (m_Method == Method::SLIDE) SetCharOffset(index, {0, m_Offset});
}

void TextSlider::BringIn(int index) {
    float& clock = m_Clocks[index];
    clock = std::max(clock - Clock::Delta(), 0.0f);
    // Characters start in order and take equally long, so the last one to start is also the last
    // to arrive.
    if (clock == 0 && index == m_Total - 1) m_Finished = true;

    // m_AnimDelay cannot be zero here, because the clock began at that value and was still above
    // zero. With 0.1 of 0.4 seconds left the share is 0.25: alpha 0.75, and a quarter of the
    // offset to go.
    const float wayLeft = clock / m_AnimDelay;
    const bool hasVanished = m_Method == Method::SLIDE && clock == 0;
    SetCharColor(index, hasVanished ? HIDDEN : m_Col.WithAlpha(1 - wayLeft));
    if (m_Method == Method::SLIDE) SetCharOffset(index, {0, wayLeft * m_Offset});
}

void TextSlider::Bob(int index) {
    float& angle = m_Wobble[index];
    angle += m_WobbleSpeed;
    // Wraps by a full turn, which leaves the sine as it was and keeps the angle small however long
    // the text bobs.
    if (angle > PI) angle -= 2 * PI;
    SetCharOffset(index, {0, std::sin(angle) * m_WobbleOffset});
}

void TextSlider::Hide() {
    SetColor(HIDDEN, m_Total);
}

void TextSlider::SetColor(Color color, int count) {
    for (int index = 0; index < count; ++index) SetCharColor(index, color);
}

// Looks the glyph up anew for each call and checks both counts, as the text may hold fewer glyphs
// now than when the slider was built.
Glyph* TextSlider::VisibleGlyph(int index) const {
    const std::span<Glyph> glyphs = m_Text->Glyphs();
    const bool exists = index >= 0 && index < m_Total && index < std::ssize(glyphs);
    return exists && glyphs[index].IsVisible() ? &glyphs[index] : nullptr;
}

void TextSlider::SetCharColor(int index, Color color) {
    if (Glyph* glyph = VisibleGlyph(index)) glyph->colors.fill(color);
}

void TextSlider::SetCharOffset(int index, Vec2 offset) {
    Glyph* glyph = VisibleGlyph(index);
    if (!glyph) return;
    // Starts again from the stored place, so that offsets set frame after frame do not add up.
    glyph->corners = m_CachedMeshInfo[index];
    for (Vec2& corner : glyph->corners) corner += offset;
}

}  // namespace skarvel
