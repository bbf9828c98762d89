#pragma once

#include <string>
#include <vector>

#include "core/bus/data_events.h"
#include "core/save/preference_key.h"
#include "engine/render/sprite.h"
#include "frontend/menus/menu_option.h"

namespace skarvel {

class Image;

/// An item that shows a number as a row of pips. Whoever answers its event saves it.
class SliderMenuOption : public IMenuOption {
public:
    struct PipSprite {
        static void Describe(Schema<PipSprite>& schema);

        Sprite m_PositiveSprite;
        Sprite m_NegativeSprite;
    };

    static void Describe(Schema<SliderMenuOption>& schema);

    void UpdateSelection(bool isSelected) override;
    void UpdateValue(bool positive) override;
    /// For a click on a pip.
    void SetValue(int value);

private:
    void OnEnable() override;
    void DrawPips(bool isSelected);

    int m_MinVal = 0;
    int m_MaxVal = 0;
    int m_DefaultVal = 0;
    SentEvent m_EventID;
    PreferenceKey m_PrefsID;
    Ref<Text> m_ThisText;
    float m_Width = 0;
    std::vector<PipSprite> m_PipSprites;  ///< While selected, and while not.
    std::vector<Ref<Image>> m_Pips;
    int m_CurrentValue = 0;
};

}  // namespace skarvel
