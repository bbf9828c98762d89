#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skarvel {

class Image;
class ImageNum;

/// One group of rooms, as the progress record has it.
struct LevelData {
    int m_WorldID = 0;  ///< Counted from 1, like the group's place in its world.
    int m_GroupID = 0;
    int m_Progress = 0;
    std::string m_WorldName;
    std::string m_GroupName;
};

/// The pause panel's dial: a pip for each of the groups around the selected one, which the player can jump to.
class LevelSelect : public Component {
public:
    static void Describe(Schema<LevelSelect>& schema);

    /// Starts at the group being played.
    void ShowLevelSelect();
    /// For arrows on the screen, which do not pass the first group that is not done.
    void StepLevel(int dir);
    void GotoLevel();
    void ShowLevelPips(bool show);

    std::vector<LevelData> m_Levels;
    std::vector<Ref<Object>> m_Pips;  ///< From the lowest group shown to the highest.

private:
    void OnCreate() override { Setup(); }
    /// A pip comes from a template, which may lack its picture.
    Image* PictureOf(const Object& pip) const;
    void OnEnable() override;
    void OnDisable() override { m_LevelSelectActive = false; }
    void OnFrame() override;

    void Setup();
    void UpdateProgress();
    void ActivateLevelSelect();
    void DeactivateLevelSelect();
    void TakeInput(bool takesInput);
    void ReadAxis();
    int GroupCount() const { return static_cast<int>(m_Levels.size()); }
    bool IsOpen(int group) const;

    // The dial's looks and movement, in level_select_dial.cpp.
    void UpdateDial();
    float DialTurn(int selectedPip) const;
    Sprite PipSprite(int group) const;
    float StepDegrees(bool right) const;
    void BeginTurn();
    void Slide(bool right);
    void Reshuffle(float restingOffset, bool right);
    void Bob(bool right);

    Ref<Image> m_RightArrow;
    Ref<Image> m_LeftArrow;
    Ref<ImageNum> m_LevelNum;
    Sprite m_StandardLevelPip;
    Sprite m_GemCompletePipSprite;
    Sprite m_LevelPipOff;
    Sprite m_LevelPipUnavailable;
    bool m_AutoAdjustOffset = false;  ///< Turns the dial further near the list's ends, so the selection stays put.
    float m_DialSize = 0;             ///< The radius.
    float m_DialArc = 0;              ///< In degrees, like the next.
    float m_DialOffset = 0;
    Template m_LevelPipPrefab;
    int m_Pipcount = 7;
    int m_EdgeRange = 3;  ///< Pips on each side of the middle one.

    Tween m_Tween;
    int m_CurrentLowestLevel = 0;  ///< The selected group.
    int m_ActiveLevel = 0;         ///< The group being played.
    bool m_LevelSelectActive = false;
    bool m_AxisUsed = false;
    bool m_Setup = false;
};

}  // namespace skarvel
