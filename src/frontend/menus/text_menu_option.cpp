/*
 * Lets the player step through a list of choices, shows the current one in a linked text and
 * announces its index. The saved index is loaded on creation and on each refresh. Only creation
 * and stepping announce it, so a refresh asked for by a listener does not set off another event.
 * The stored choice and the shown one may differ, since a filter can withhold the stored one.
 */
#include "frontend/menus/text_menu_option.h"

#include "core/bus/messenger.h"
#include "core/save/preference_keys.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/utils/utils.h"
#include "engine/platform/preferences.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "frontend/localisation/localised_text.h"
#include "frontend/localisation/localization_manager.h"
#include "frontend/localisation/text_key.h"
#include "frontend/menus/choice_filter.h"

namespace skarvel {

void TextMenuOption::MenuOptionChoice::Describe(Schema<MenuOptionChoice>& schema) {
    schema.Field("m_DisplayTag", &MenuOptionChoice::m_DisplayTag).Field("m_EventID", &MenuOptionChoice::m_EventID);
}

void TextMenuOption::Describe(Schema<TextMenuOption>& schema) {
    schema.Field("m_PrefsID", &TextMenuOption::m_PrefsID)
        .Field("m_DefaultChoice", &TextMenuOption::m_DefaultChoice)
        .Field("m_ThisText", &TextMenuOption::m_ThisText)
        .Field("m_LinkedObject", &TextMenuOption::m_LinkedObject)
        .Field("m_LocalisedLinkedObject", &TextMenuOption::m_LocalisedLinkedObject)
        .Field("m_Choices", &TextMenuOption::m_Choices)
        .MethodWith("UpdateValue", &TextMenuOption::UpdateValue)
        .Method("Refresh", &TextMenuOption::Refresh)
        .Checked(&TextMenuOption::CheckKeys);
}

void TextMenuOption::CheckKeys(const DataNode& map) const {
    if (!m_LocalisedLinkedObject) return;
    for (const MenuOptionChoice& choice : m_Choices) CheckTextKey(map.PlaceOf("m_Choices"), choice.m_DisplayTag);
}

void TextMenuOption::OnCreate() {
    LoadChoice();
    FireChoice();
}

void TextMenuOption::Refresh() {
    LoadChoice();
    ShowChoice();
}

void TextMenuOption::LoadChoice() {
    // Replaces the configured default before it is read below, so that with no saved language the
    // system's own is chosen.
    if (m_PrefsID.key == prefs::LANGUAGE) m_DefaultChoice = LocalizationManager::LanguageIndexSystem();
    const int saved = Preferences::GetInt(m_PrefsID, m_DefaultChoice);
    // A saved index outside the list falls back to the default: with 3 choices, a saved 5 or -1 is
    // dropped.
    m_CurrentChoice = saved >= 0 && saved < std::ssize(m_Choices) ? saved : m_DefaultChoice;
}

bool TextMenuOption::Offers(int choice) const {
    const ChoiceFilter* filter = Get<ChoiceFilter>();
    return !filter || filter->Offers(choice);
}

// Picks the stored choice if the filter offers it, else the first offered one. If none is offered
// the stored one is returned after all. m_CurrentChoice itself is not altered.
int TextMenuOption::ShownChoice() const {
    if (Offers(m_CurrentChoice)) return m_CurrentChoice;
    for (int choice = 0; choice < std::ssize(m_Choices); ++choice)
        if (Offers(choice)) return choice;
    return m_CurrentChoice;
}

void TextMenuOption::ShowChoice() {
    if (m_Choices.empty()) return;
    const std::string& tag = m_Choices.at(ShownChoice()).m_DisplayTag;
    m_LinkedObject->text = tag;
    LocalisedText* localised = m_LinkedObject->Get<LocalisedText>();
    if (m_LocalisedLinkedObject && localised) localised->SetToKey(tag);
}

void TextMenuOption::FireChoice() {
    if (m_Choices.empty()) return;
    ShowChoice();
    // A copy, since a listener may have this option refresh itself.
    const int choice = m_CurrentChoice;
    Messenger<int>::Announce(m_Choices[choice].m_EventID, choice);
}

void TextMenuOption::UpdateSelection(bool isSelected) {
    ShowSelection(*m_ThisText, isSelected);
    Paint(*m_LinkedObject, isSelected);
}

void TextMenuOption::UpdateValue(bool positive) {
    const int count = static_cast<int>(m_Choices.size());
    // Stepping starts from what the player sees, not from a withheld stored choice. With choices 1
    // and 2 withheld, a step up from 0 tries both and stops at 3. The loop is bounded by the
    // count, so it ends even when the filter offers nothing.
    int choice = ShownChoice();
    for (int step = 0; step < count; ++step) {
        choice = Utils::wrapIntToRange(choice + (positive ? 1 : -1), 0, count);
        if (Offers(choice)) break;
    }
    m_CurrentChoice = choice;
    RequestSound(sounds::MENU_NAV_HORIZONTAL);
    FireChoice();
}

}  // namespace skarvel
