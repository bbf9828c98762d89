#pragma once

#include <optional>
#include <string>

#include "engine/render/sprite_renderer.h"
#include "frontend/banner/text_slider.h"

namespace skarvel {

/// A banner of one short message. Its characters fade in one by one over a soft backdrop while two copies of each
/// slide onto it from above and below; then the whole stays a while and fades.
class CheckpointText : public Component {
public:
    enum class State { NONE, WAIT, TICKER, HOLD, FADE_OUT };

    static void Describe(Schema<CheckpointText>& schema);

    /// A message that is showing is dismissed first. Only the latest one waits.
    void NewMsg(const std::string& message);
    void Dismiss();
    void Hide();
    void SetFont(Font font);

    State GetState() const { return m_State; }
    const std::string& Message() const { return m_Msg; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void StartMessage();
    void RunWait();
    void RunTicker();
    void RunHold();
    void RunFadeOut();
    void BeginFadeOut();
    void ShowGradient(float share);
    /// The share of the backdrop's fade still to run; a fade of no length is over at once.
    float FadeLeft() const;
    std::array<Text*, 3> Copies() const { return {m_Text, m_TextUp, m_TextDown}; }

    Ref<Text> m_Text;
    Ref<Text> m_TextDown;
    Ref<Text> m_TextUp;
    Ref<SpriteRenderer> m_Gradient;
    // Seconds.
    float m_WaitDelay = 0;
    float m_CharDelay = 0;
    float m_AnimDelay = 0;
    float m_HoldDelay = 0;
    float m_GradientDelay = 0;
    float m_SlideInOffset = 0;
    float m_WobbleOffset = 0;
    float m_WobbleSpeed = 0;  ///< Radians a frame.

    State m_State = State::NONE;
    std::string m_Msg;
    std::string m_MsgBuffer;
    std::optional<TextSlider> m_MidSlider;
    std::optional<TextSlider> m_DownSlider;
    std::optional<TextSlider> m_UpSlider;
    float m_Clock = 0;
    float m_GradientClock = 0;
    float m_GradientTarget = 0;  ///< The backdrop's full alpha.
};

}  // namespace skarvel
