#pragma once

#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "frontend/localisation/localization_manager.h"

namespace skarvel {

/// The first thing on screen. It brings in the managers behind itself and then fades away.
class SplashScreen : public Component {
public:
    static void Describe(Schema<SplashScreen>& schema);

private:
    void OnFirstFrame() override;

    void ShowTexts() const;
    void LowerResolution() const;
    Routine LoadManagers();
    Routine FadeAway();

    Ref<Object> m_DestructWhenLoaded;
    Ref<CanvasGroup> m_CanvasGroup;
    float m_FadeDelay = 1;                       ///< How long the fade takes, in seconds.
    std::optional<LocalizationAssets> m_Assets;  ///< The standard ones when unset.
    Ref<RichText> m_LoadingText;
    Ref<RichText> m_SaveIconText;
    Vec2 RESOLUTION{758, 426};  ///< The picture is always drawn finer than this, where the screen allows.
};

}  // namespace skarvel
