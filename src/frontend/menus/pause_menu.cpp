/*
 * Fades and scales the pause panel in and out with tweens that are all targeted at the menu
 * itself, so one kill by target ends them together. Showing switches the object and its images on
 * before animating; hiding animates first and switches them off from completion callbacks. The
 * ways out are refreshed on showing and again on each frame.
 */
#include "frontend/menus/pause_menu.h"

#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "frontend/menus/button_menu_option.h"
#include "levels/flow/level_start.h"

namespace skarvel {
namespace {

constexpr float FADE_SECONDS = 0.3f;
constexpr float POP_SECONDS = 0.1f;
constexpr Vec2 POP_SCALE{1.5f, 1.5f};

}  // namespace

void PauseMenu::Describe(Schema<PauseMenu>& schema) {
    schema.Field("m_BG", &PauseMenu::m_BG)
        .Field("m_MenuContents", &PauseMenu::m_MenuContents)
        .Field("m_WaysOut", &PauseMenu::m_WaysOut)
        .Method("ShowPauseMenu", &PauseMenu::ShowPauseMenu)
        .Method("HidePauseMenu", &PauseMenu::HidePauseMenu);
}

void PauseMenu::ShowPauseMenu() {
    StopTweens();
    Owner().SetActive(true);
    for (Image* part : m_MenuContents) {
        part->SetEnabled(true);
        // Starts the part at one and a half times its size, so that the scale tween below shrinks
        // it from 1.5 to 1 in 0.1 s while it fades in over 0.3 s.
        part->Owner().SetLocalScale(POP_SCALE);
        Animate(*part).Fade(1, FADE_SECONDS).Unscaled().Target(*this);
        Animate(part->Owner()).Scale(Vec2::ONE, POP_SECONDS).Easing(Ease::OUT_BACK).Unscaled().Target(*this);
    }
    m_BG->SetEnabled(true);
    Animate(*m_BG).Fade(1, POP_SECONDS).Unscaled().Target(*this);
    OfferWaysOut();
}

// Checked every frame, since the game may become bound for its ending while the panel shows.
void PauseMenu::OfferWaysOut() {
    const bool mayLeave = !LevelStart::Instance()->m_BoundForEnding;
    for (const Ref<ButtonMenuOption>& item : m_WaysOut) item->SetAvailable(mayLeave);
}

void PauseMenu::HidePauseMenu() {
    StopTweens();
    for (const Ref<Image>& part : m_MenuContents) {
        // The callback copies the Ref, because the loop's reference is gone by the time the fade
        // ends.
        Animate(*part).Fade(0, FADE_SECONDS).Unscaled().Target(*this).OnComplete([part] { part->SetEnabled(false); });
        Animate(part->Owner()).Scale(Vec2::ONE, POP_SECONDS).Easing(Ease::IN_BACK).Unscaled().Target(*this);
    }
    Animate(*m_BG).Fade(0, POP_SECONDS).Unscaled().Target(*this).OnComplete([this] {
        m_BG->SetEnabled(false);
        Owner().SetActive(false);
    });
}

void PauseMenu::StopTweens() {
    Tweens::Kill(*this);
}

}  // namespace skarvel
