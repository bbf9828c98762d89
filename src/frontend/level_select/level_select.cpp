/*
 * Keeps the list of groups, built from the progress record, and the selection in it, and turns
 * input into turns of the dial. The axis and the arrow buttons end in `Slide` or `Bob`; a slide
 * moves the selection only when its tween completes. Code that needs the settled selection
 * therefore completes `m_Tween` first. `m_LevelSelectActive` gates the frame's input: the
 * activation messages set it, and a slide drops it while it runs.
 */
#include "frontend/level_select/level_select.h"

#include "core/bus/messenger.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "frontend/level_select/image_num.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"

namespace skarvel {
namespace {

constexpr float AXIS_THRESHOLD = 0.2f;
constexpr std::size_t FIELDS_PER_ENTRY = 3;

}  // namespace

void LevelSelect::Describe(Schema<LevelSelect>& schema) {
    schema.Field("m_RightArrow", &LevelSelect::m_RightArrow)
        .Field("m_LeftArrow", &LevelSelect::m_LeftArrow)
        .Field("m_LevelNum", &LevelSelect::m_LevelNum)
        .Field("m_StandardLevelPip", &LevelSelect::m_StandardLevelPip)
        .Field("m_GemCompletePipSprite", &LevelSelect::m_GemCompletePipSprite)
        .Field("m_LevelPipOff", &LevelSelect::m_LevelPipOff)
        .Field("m_LevelPipUnavailable", &LevelSelect::m_LevelPipUnavailable)
        .Field("m_AutoAdjustOffset", &LevelSelect::m_AutoAdjustOffset)
        .Field("m_DialSize", &LevelSelect::m_DialSize)
        .Field("m_DialArc", &LevelSelect::m_DialArc)
        .Field("m_DialOffset", &LevelSelect::m_DialOffset)
        .Field("m_LevelPipPrefab", &LevelSelect::m_LevelPipPrefab)
        .Field("m_Pipcount", &LevelSelect::m_Pipcount)
        .Field("m_EdgeRange", &LevelSelect::m_EdgeRange)
        .Method("ShowLevelSelect", &LevelSelect::ShowLevelSelect)
        .MethodWith("StepLevel", &LevelSelect::StepLevel)
        .Method("GotoLevel", &LevelSelect::GotoLevel)
        .MethodWith("ShowLevelPips", &LevelSelect::ShowLevelPips);
}

void LevelSelect::OnEnable() {
    Listen<"ShowPauseMenu">(this, &LevelSelect::ShowLevelSelect);
    Listen<"ActivateLevelSelect">(this, &LevelSelect::ActivateLevelSelect);
    Listen<"DeactivateLevelSelect">(this, &LevelSelect::DeactivateLevelSelect);
    m_LevelSelectActive = true;
}

void LevelSelect::Setup() {
    if (std::exchange(m_Setup, true)) return;
    // The order counts: `UpdateDial` reads the levels and indexes the pips, so both must be there.
    UpdateProgress();
    for (int index = 0; index < m_Pipcount; ++index) m_Pips.push_back(&m_LevelPipPrefab.Instantiate(&Owner()));
    UpdateDial();
}

void LevelSelect::UpdateProgress() {
    m_Levels.clear();
    for (const std::vector<std::string>& entry : LevelStart::Instance()->ReadLevelProgress()) {
        if (entry.size() != FIELDS_PER_ENTRY) continue;
        const LevelData last = m_Levels.empty() ? LevelData{} : m_Levels.back();
        // A world is a run of entries with one name: worlds A, A, B get world and group numbers
        // 1/1, 1/2 and 2/1. If A came back after B, it would count as world 3.
        const bool beginsWorld = entry[0] != last.m_WorldName;
        m_Levels.push_back({.m_WorldID = last.m_WorldID + beginsWorld,
                            .m_GroupID = beginsWorld ? 1 : last.m_GroupID + 1,
                            .m_Progress = ParseInt(entry[2]).value_or(0),
                            .m_WorldName = entry[0],
                            .m_GroupName = entry[1]});
    }
}

void LevelSelect::ShowLevelSelect() {
    RequestSound(sounds::MENU_NAV_SELECT);
    Setup();
    UpdateProgress();
    // If no group has the current name, the earlier selection stays; if several do, the last one
    // wins.
    for (int group = 0; group < GroupCount(); ++group)
        if (m_Levels[group].m_GroupName == LevelStart::Instance()->m_CurrentGroupID)
            m_CurrentLowestLevel = m_ActiveLevel = group;
    m_LevelNum->SetValue(m_CurrentLowestLevel + 1);
    UpdateDial();
}

void LevelSelect::ActivateLevelSelect() {
    TakeInput(true);
    Log::Info("Activate Level Select");
}

void LevelSelect::DeactivateLevelSelect() {
    TakeInput(false);
    Log::Info("Deactivate Level Select");
}

void LevelSelect::TakeInput(bool takesInput) {
    // A turn gives the input back as it ends, and a press meant for another item would then jump as well.
    m_Tween.Complete();
    m_LevelSelectActive = takesInput;
    m_LeftArrow->SetEnabled(takesInput);
    m_RightArrow->SetEnabled(takesInput);
}

void LevelSelect::OnFrame() {
    if (!m_LevelSelectActive) return;
    ReadAxis();
    if (Input::Pressed("Action")) GotoLevel();
    UpdateDial();
}

void LevelSelect::ReadAxis() {
    const float axis = Input::Axis("Horizontal");
    const bool isPushed = std::abs(axis) >= AXIS_THRESHOLD;
    // One push gives one step: the axis must fall below 0.2 before the next. The exchange stands
    // first so that it also records the release; after `!isPushed ||` it would be skipped, and no
    // later push would count.
    if (std::exchange(m_AxisUsed, isPushed) || !isPushed) return;
    const bool right = axis > 0;
    // Only the ends of the list stop the axis, so it can select a closed group, which `GotoLevel`
    // then refuses.
    if (m_CurrentLowestLevel == (right ? GroupCount() - 1 : 0))
        Bob(right);
    else
        Slide(right);
}

void LevelSelect::StepLevel(int dir) {
    if (dir == 0) return;
    // The step is judged from where a turn that is under way ends.
    m_Tween.Complete();
    const int next = m_CurrentLowestLevel + dir;
    // Stepping back needs nothing done. With progress 1, 0, 0 the first group may step to the
    // second, but the second only bobs when stepped right.
    if (next >= 0 && next < GroupCount() && (dir < 0 || m_Levels[m_CurrentLowestLevel].m_Progress > 0))
        Slide(dir > 0);
    else
        Bob(dir > 0);
}

bool LevelSelect::IsOpen(int group) const {
    // With progress 1, 0, 0 the first two groups are open and the third is closed, unless all
    // levels are unlocked.
    return m_Levels.at(group).m_Progress > 0 || (group > 0 && m_Levels[group - 1].m_Progress > 0) ||
           LevelStart::Instance()->m_Importer->m_AllLevelsUnlocked;
}

void LevelSelect::GotoLevel() {
    // The selection changes as a slide ends, so a jump asked for during one goes to the group it
    // is turning to.
    m_Tween.Complete();
    if (!IsOpen(m_CurrentLowestLevel)) return;
    RequestSound(sounds::MENU_NAV_SELECT);
    const LevelData& level = m_Levels.at(m_CurrentLowestLevel);
    LevelStart::Instance()->JumpToLevel(level.m_GroupName, level.m_WorldName);
}

Image* LevelSelect::PictureOf(const Object& pip) const {
    return Found(pip.Get<Image>(), *this, "a picture on each pip");
}

void LevelSelect::ShowLevelPips(bool show) {
    for (const Object* pip : m_Pips)
        if (Image* picture = PictureOf(*pip)) picture->SetEnabled(show);
}

}  // namespace skarvel
