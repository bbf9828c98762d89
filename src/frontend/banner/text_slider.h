#pragma once

#include <array>
#include <vector>

#include "engine/text/text.h"

namespace skarvel {

/// Brings in the characters of one text, one after another, by moving and colouring them where they were laid out.
class TextSlider {
public:
    enum class Method {
        SLIDE,  ///< Each glides in from `offset` above its place, and vanishes on arrival.
        FADE,   ///< Each fades in where it is, and then bobs.
    };

    TextSlider(Text& text, Method method, float charDelay, float animDelay, float offset, float wobbleOffset,
               float wobbleSpeed);

    /// Once a frame.
    void Update();
    void Hide();
    /// Of the first `count` characters.
    void SetColor(Color color, int count);
    void SetCharColor(int index, Color color);
    void SetCharOffset(int index, Vec2 offset);

    float m_CharClock;      ///< Seconds until the next character starts.
    int m_ActiveChars = 0;  ///< How many have started.
    bool m_Finished = false;

private:
    void StartNextChar();
    void BringIn(int index);
    void Bob(int index);
    Glyph* VisibleGlyph(int index) const;

    Ref<Text> m_Text;
    std::vector<std::array<Vec2, 4>> m_CachedMeshInfo;  ///< Each character's corners as laid out.
    Method m_Method;
    float m_CharDelay;
    float m_AnimDelay;
    float m_Offset;
    float m_WobbleOffset;
    float m_WobbleSpeed;  ///< Radians a frame.
    Color m_Col;
    int m_Total = 0;
    std::vector<float> m_Clocks;  ///< What is left of each character's way in.
    std::vector<float> m_Wobble;
};

}  // namespace skarvel
