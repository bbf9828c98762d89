/*
 * Places the pips on an arc, chooses their sprites and animates the turns. `UpdateDial` redraws
 * the dial from the selection and `m_DialOffset`; both tweens move that offset and call it. A
 * slide ends in `Reshuffle`, which changes the selection and puts the offset back, while a bob
 * returns by itself.
 */
#include <algorithm>

#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/anim/animator.h"
#include "engine/scene/missing.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "frontend/level_select/image_num.h"
#include "frontend/level_select/level_select.h"
#include "levels/flow/progress_record.h"

namespace skarvel {
namespace {

constexpr float SLIDE_SECONDS = 0.1f;
constexpr float BOB_SECONDS = 0.08f;
constexpr float BOB_SHARE_OF_STEP = 0.2f;
constexpr float UPRIGHT_DEGREES = 90;

}  // namespace

void LevelSelect::UpdateDial() {
    // The selection sits at the middle pip except near the ends. Of 20 groups with 7 pips and an
    // edge range of 3, group 10 shows 7 to 13, group 1 shows 0 to 6 and group 18 shows 13 to 19.
    const int lowestShown = Clamp(m_CurrentLowestLevel - m_EdgeRange, 0, std::max(GroupCount() - m_Pipcount, 0));
    const float turn = DialTurn(m_CurrentLowestLevel - lowestShown);
    for (int index = 0; index < m_Pipcount; ++index) {
        Object& pip = *m_Pips[index];
        const int group = lowestShown + index;
        pip.SetActive(group < GroupCount());
        if (group >= GroupCount()) continue;
        pip.SetLocalPosition(Vec2{m_DialSize, 0}.Rotated(m_DialArc / m_Pipcount * index - turn));
        if (Image* picture = PictureOf(pip)) picture->sprite = PipSprite(group);
        if (Animator* glow = Found(pip.Get<Animator>(), *this, "an animator on each pip"))
            glow->SetEnabled(group == m_ActiveLevel);
        if (group != m_ActiveLevel) pip.SetLocalScale(Vec2::ONE);
    }
}

float LevelSelect::DialTurn(int selectedPip) const {
    if (!m_AutoAdjustOffset) return m_DialOffset;
    const float pipDegrees = m_DialArc / m_Pipcount;
    const float slack = m_DialOffset / m_Pipcount / 2;
    const float turn = m_DialOffset - slack;
    const int pipsAfter = m_Pipcount - 1 - selectedPip;
    // With 7 pips, an arc of 210 and an offset of 0, pips are 30 degrees apart. Pip 1 selected
    // near the start gives a turn of -60, and pip 5 near the end gives 60, so either stands at 90
    // degrees.
    if (m_CurrentLowestLevel <= m_EdgeRange) return turn - (UPRIGHT_DEGREES - pipDegrees * selectedPip - slack);
    if (selectedPip > m_EdgeRange) return turn + (UPRIGHT_DEGREES - pipDegrees * pipsAfter - slack);
    return turn;
}

Sprite LevelSelect::PipSprite(int group) const {
    if (m_Levels[group].m_Progress == ProgressRecord::ALL_GEMS) return m_GemCompletePipSprite;
    if (m_Levels[group].m_Progress == ProgressRecord::GEMS_LEFT) return m_StandardLevelPip;
    return IsOpen(group) ? m_LevelPipOff : m_LevelPipUnavailable;
}

float LevelSelect::StepDegrees(bool right) const {
    // Half a pip less in the divisor makes up for the slack that `DialTurn` takes off. For an arc
    // of 210 and 7 pips the offset moves 32.3 degrees, of which 13/14 reach an adjusted dial away
    // from the ends: 30, one pip.
    return (right ? m_DialArc : -m_DialArc) / (m_Pipcount - 0.5f);
}

void LevelSelect::BeginTurn() {
    // An unfinished turn would leave `m_DialOffset` displaced, and the new one would take that as
    // its start.
    m_Tween.Complete();
    RequestSound(sounds::MENU_NAV_TICK);
}

void LevelSelect::Slide(bool right) {
    BeginTurn();
    m_Tween = Animate(*this)
                  .Value(m_DialOffset, m_DialOffset + StepDegrees(right), SLIDE_SECONDS)
                  .Easing(Ease::OUT_SINE)
                  .Unscaled()
                  .OnUpdate([this] {
                      m_LevelSelectActive = false;
                      UpdateDial();
                  })
                  .OnComplete([this, restingOffset = m_DialOffset, right] {
                      m_LevelSelectActive = true;
                      Reshuffle(restingOffset, right);
                  });
}

void LevelSelect::Reshuffle(float restingOffset, bool right) {
    const int selected = m_CurrentLowestLevel = Clamp(m_CurrentLowestLevel + (right ? 1 : -1), 0, GroupCount() - 1);
    if (selected > m_EdgeRange && selected < GroupCount() - m_EdgeRange)
        std::ranges::rotate(m_Pips, m_Pips.begin() + 1);
    m_DialOffset = restingOffset;
    UpdateDial();
    m_LevelNum->SetValue(selected + 1);
}

void LevelSelect::Bob(bool right) {
    BeginTurn();
    m_Tween = Animate(*this)
                  .Value(m_DialOffset, m_DialOffset + StepDegrees(right) * BOB_SHARE_OF_STEP, BOB_SECONDS)
                  .Loops(2, LoopType::YOYO)
                  .Unscaled()
                  .OnUpdate([this] { UpdateDial(); });
}

}  // namespace skarvel
