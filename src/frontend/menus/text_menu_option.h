#pragma once

#include <string>
#include <vector>

#include "core/bus/data_events.h"
#include "core/save/preference_key.h"
#include "frontend/menus/menu_option.h"

namespace skarvel {

/// An item that steps through named choices, skipping those that a `ChoiceFilter` beside it withholds. Whoever answers
/// a choice's event saves it.
class TextMenuOption : public IMenuOption {
public:
    struct MenuOptionChoice {
        static void Describe(Schema<MenuOptionChoice>& schema);

        std::string m_DisplayTag;
        SentEvent m_EventID;  ///< Carries the choice's index.
    };

    static void Describe(Schema<TextMenuOption>& schema);

    void UpdateSelection(bool isSelected) override;
    void UpdateValue(bool positive) override;
    /// Shows the saved choice, which another option may have changed.
    void Refresh();

private:
    /// A shown choice is a key of the localisation tables when the linked text is localised.
    void CheckKeys(const DataNode& map) const;
    void OnCreate() override;
    void OnEnable() override { Refresh(); }
    void LoadChoice();
    void ShowChoice();
    void FireChoice();
    bool Offers(int choice) const;
    /// The saved choice, or what stands in for it when this machine cannot have it.
    int ShownChoice() const;

    PreferenceKey m_PrefsID;
    int m_DefaultChoice = 0;
    Ref<Text> m_ThisText;
    Ref<Text> m_LinkedObject;  ///< Shows the choice.
    bool m_LocalisedLinkedObject = false;
    std::vector<MenuOptionChoice> m_Choices;
    int m_CurrentChoice = 0;
};

}  // namespace skarvel
