/*
 * Keeps an integer within set limits and draws it as a row of pips. The saved preference is read
 * on enabling; later changes, by a step or by a click on a pip, meet in SetValue, which clamps,
 * sounds, redraws and announces the number.
 */
#include "frontend/menus/slider_menu_option.h"

#include "core/bus/messenger.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"

namespace skarvel {

void SliderMenuOption::PipSprite::Describe(Schema<PipSprite>& schema) {
    schema.Field("m_PositiveSprite", &PipSprite::m_PositiveSprite)
        .Field("m_NegativeSprite", &PipSprite::m_NegativeSprite);
}

void SliderMenuOption::Describe(Schema<SliderMenuOption>& schema) {
    schema.Field("m_MinVal", &SliderMenuOption::m_MinVal)
        .Field("m_MaxVal", &SliderMenuOption::m_MaxVal)
        .Field("m_DefaultVal", &SliderMenuOption::m_DefaultVal)
        .Field("m_EventID", &SliderMenuOption::m_EventID)
        .Field("m_PrefsID", &SliderMenuOption::m_PrefsID)
        .Field("m_ThisText", &SliderMenuOption::m_ThisText)
        .Field("m_Width", &SliderMenuOption::m_Width)
        .Field("m_PipSprites", &SliderMenuOption::m_PipSprites)
        .Field("m_Pips", &SliderMenuOption::m_Pips)
        .MethodWith("UpdateValue", &SliderMenuOption::UpdateValue)
        .MethodWith("SetValue", &SliderMenuOption::SetValue);
}

void SliderMenuOption::OnEnable() {
    m_CurrentValue = Clamp(Preferences::GetInt(m_PrefsID, m_DefaultVal), m_MinVal, m_MaxVal);
    // Spaces the pips evenly from 0: with a width of 100 and a maximum of 5 the step is 20, so pip
    // 3 lies at 60. The list must hold at least m_MaxVal pips, as at() throws beyond its end.
    for (int index = 0; index < m_MaxVal; ++index)
        m_Pips.at(index)->Owner().SetLocal({.position = {m_Width / m_MaxVal * index, 0}});
    DrawPips(true);
}

void SliderMenuOption::DrawPips(bool isSelected) {
    const PipSprite& look = m_PipSprites.at(isSelected ? 0 : 1);
    // With a value of 3, pips 0 to 2 get the positive sprite and the rest the negative one.
    for (int index = 0; index < std::ssize(m_Pips); ++index)
        m_Pips[index]->sprite = index < m_CurrentValue ? look.m_PositiveSprite : look.m_NegativeSprite;
}

void SliderMenuOption::UpdateSelection(bool isSelected) {
    ShowSelection(*m_ThisText, isSelected);
    DrawPips(isSelected);
}

void SliderMenuOption::UpdateValue(bool positive) {
    SetValue(m_CurrentValue + (positive ? 1 : -1));
}

void SliderMenuOption::SetValue(int value) {
    // At a limit the number stays put, yet the sound and the event still go out.
    m_CurrentValue = Clamp(value, m_MinVal, m_MaxVal);
    RequestSound(sounds::MENU_NAV_HORIZONTAL);
    DrawPips(true);
    Messenger<int>::Announce(m_EventID, m_CurrentValue);
    Log::Info("{}\n{}", m_EventID.Text(), m_CurrentValue);
}

}  // namespace skarvel
