/*
 * Shows the localised loading texts, loads the preload scene alongside itself and then fades out.
 * The work is a chain of routines: `LoadManagers` waits for the scene and starts `FadeAway`, which
 * ends by destroying the splash object. Meanwhile the drawing resolution is limited to a whole
 * fraction of the screen.
 */
#include "frontend/title/splash_screen.h"

#include "core/scene_names.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "frontend/localisation/text_keys.h"

namespace skarvel {

void SplashScreen::Describe(Schema<SplashScreen>& schema) {
    schema.Field("m_DestructWhenLoaded", &SplashScreen::m_DestructWhenLoaded)
        .Field("m_CanvasGroup", &SplashScreen::m_CanvasGroup)
        .Field("m_FadeDelay", &SplashScreen::m_FadeDelay)
        .Field("m_Assets", &SplashScreen::m_Assets)
        .Field("m_LoadingText", &SplashScreen::m_LoadingText)
        .Field("m_SaveIconText", &SplashScreen::m_SaveIconText)
        .Field("RESOLUTION", &SplashScreen::RESOLUTION);
}

void SplashScreen::OnFirstFrame() {
    // Must come before `ShowTexts`, which asks the localisation for its font and strings.
    LocalizationManager::Init(m_Assets ? *m_Assets : LocalizationAssets::Standard());
    ShowTexts();
    Start(LoadManagers());
    LowerResolution();
}

void SplashScreen::ShowTexts() const {
    m_LoadingText->font = m_SaveIconText->font = LocalizationManager::GetLocalizedFontAsset();
    m_LoadingText->text = LocalizationManager::GetLocalizedValue(text_keys::LOADING);
    m_SaveIconText->text = LocalizationManager::GetLocalizedValue(text_keys::LOADING_ICON);
}

// Whether the game fills the screen is the player's setting, so the window is left as it is.
void SplashScreen::LowerResolution() const {
    const auto [width, height] = Screen::Size();
    // Takes the largest divisor that keeps both sides above `RESOLUTION`. With 758 by 426, a 1920
    // by 1080 screen passes at 2 (960 by 540) and fails at 3 (640 by 360), so the limit is 960 by
    // 540. A 1280 by 720 screen already fails at 2 and keeps its size.
    int divisor = 1;
    while (width / (divisor + 1) > static_cast<int>(RESOLUTION.x) &&
           height / (divisor + 1) > static_cast<int>(RESOLUTION.y))
        ++divisor;
    Screen::LimitResolution({width / divisor, height / divisor});
}

Routine SplashScreen::LoadManagers() {
    // Additive loading keeps the splash's own scene in place while the other one comes in.
    Scenes::Load(scenes::PRELOAD, LoadMode::ADDITIVE);
    while (Scenes::IsLoading()) co_await NextFrame();
    Start(FadeAway());
}

Routine SplashScreen::FadeAway() {
    // A zero would divide by zero below, and a negative value would make alpha rise, so the loop
    // would not end.
    if (m_FadeDelay <= 0) m_FadeDelay = 1;
    // With a delay of 1, a frame of 0.1 seconds takes off 0.1. The loop ends before an alpha of 0
    // is set, and the object is destroyed straight after.
    for (float alpha = 1; alpha > 0; alpha -= Clock::Delta() / m_FadeDelay) {
        m_CanvasGroup->alpha = alpha;
        co_await NextFrame();
    }
    Log::Info("PRELOAD LOADED");
    m_DestructWhenLoaded->Destroy();
}

}  // namespace skarvel
