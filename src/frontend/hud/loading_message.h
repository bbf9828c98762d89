#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace skarvel {

/// Says that the game is loading, over a transition that covers a level jump or a teleport.
class LoadingMessage : public Component {
public:
    static void Describe(Schema<LoadingMessage>& schema);

    // These are bound like the slides of a `ScreenEffect`, but keep their own pace.
    void SlideAttributeTo1(float seconds);
    void SlideAttributeTo0(float seconds);

private:
    void OnFirstFrame() override { HideContents(); }

    void HideContents();
    void SlideAttribute(float initial, float target);
    void FadeIconIn();

    Ref<Canvas> m_Canvas;
    Ref<CanvasGroup> group;
    Ref<Image> image;
    Ref<Text> text;

    float m_Val = 0;
    float iconAlpha = 0;
    bool m_Playing = false;
    bool m_PlayingIcon = false;
    std::string id = "loadingMessage";
    std::string iconId = "loadingIcon";
};

}  // namespace skarvel
