/*
 * Fades the message's group between clear and opaque with one tween, and brings its picture and
 * text in with a second. `SlideAttributeTo1` hides both contents as it starts, and the second
 * tween begins when the first has reached 1. Each tween has its own id and playing flag, by which
 * a new run stops the one before it.
 */
#include "frontend/hud/loading_message.h"

#include "engine/tween/tweens.h"
#include "levels/flow/level_start.h"

namespace skarvel {
namespace {

// Only the alpha is hidden here: `FadeIconIn` raises nothing else, so these colours are the ones
// that are seen.
constexpr Color HIDE = Color::WHITE.WithAlpha(0);
constexpr Color TEXT_HIDE{219 / 255.0f, 196 / 255.0f, 232 / 255.0f, 0};
constexpr float SLIDE_SECONDS = 0.7f;
constexpr float ICON_FADE_SECONDS = 0.8f;

}  // namespace

void LoadingMessage::Describe(Schema<LoadingMessage>& schema) {
    schema.Field("m_Canvas", &LoadingMessage::m_Canvas)
        .Field("group", &LoadingMessage::group)
        .Field("image", &LoadingMessage::image)
        .Field("text", &LoadingMessage::text)
        .MethodWith("SlideAttributeTo1", &LoadingMessage::SlideAttributeTo1)
        .MethodWith("SlideAttributeTo0", &LoadingMessage::SlideAttributeTo0);
}

void LoadingMessage::SlideAttributeTo1(float /*seconds*/) {
    SlideAttribute(0, 1);
    HideContents();
}

void LoadingMessage::SlideAttributeTo0(float /*seconds*/) {
    SlideAttribute(1, 0);
}

void LoadingMessage::HideContents() {
    image->color = HIDE;
    text->color = TEXT_HIDE;
}

void LoadingMessage::SlideAttribute(float initial, float target) {
    if (!LevelStart::ShowLoadingMessage()) return;
    m_Val = initial;
    // Two slides at once would both write `m_Val`.
    if (m_Playing) Tweens::Kill(id);
    m_Playing = true;
    m_Canvas->SetEnabled(true);
    Animate(*this)
        .Value(m_Val, target, SLIDE_SECONDS)
        .Id(id)
        .Unscaled()
        .OnUpdate([this] {
            if (group) group->alpha = m_Val;
        })
        .OnComplete([this, target] {
            m_Playing = false;
            // Without a group the contents stay hidden.
            if (target == 1 && group) FadeIconIn();
        });
}

void LoadingMessage::FadeIconIn() {
    iconAlpha = 0;
    if (m_PlayingIcon) Tweens::Kill(iconId);
    m_PlayingIcon = true;
    Animate(*this)
        .Value(iconAlpha, 1, ICON_FADE_SECONDS)
        .Id(iconId)
        .Unscaled()
        .OnUpdate([this] { image->color.a = text->color.a = iconAlpha; })
        .OnComplete([this] {
            m_PlayingIcon = false;
            m_Canvas->SetEnabled(false);
        });
}

}  // namespace skarvel
