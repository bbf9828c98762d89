#pragma once

#include <string>

#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "frontend/menus/menu.h"
#include "player/camera/screen_effect.h"

namespace skarvel {

/// Rolls the credits, and returns to the title at their end, at any press or on "ExitCredits".
class CreditsText : public Component {
public:
    static void Describe(Schema<CreditsText>& schema);

    void ExitCredits();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void CheckKeys(const DataNode& map) const;
    void SetText();
    void CountDownToScroll();
    void Scroll();

    Ref<RichText> m_Text;
    std::string m_CreditsFile;  ///< A path inside `data/`.
    Ref<Object> m_ScrollTransform;
    Ref<Canvas> canvas;
    int m_HeaderSize = 20;
    int m_BodySize = 10;
    Color m_HeaderColor;
    Color m_BodyColor;
    float m_ScrollSpeed = 0;  ///< Units a frame.
    Ref<Menu> m_Menu;
    Ref<ScreenEffect> m_ScreenEffect;

    bool finished = false;
    float m_ScrollDist = 0;  ///< Units still to go.
    int overrideCount = 0;   ///< Frames until the scroll starts.
};

}  // namespace skarvel
