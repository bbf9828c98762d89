/*
 * Puts the text of a key, with the font and limits of the current language, into the text fields
 * beside the component. Enabling, the first frame, a new key and the "OnLanguageChanged" event
 * lead to the same refresh, `OnLanguageChanged`. It reads `LocalizationManager` afresh, so nothing
 * about the language is kept here.
 */
#include "frontend/localisation/localised_text.h"

#include "core/bus/messenger.h"
#include "frontend/localisation/localization_manager.h"

namespace skarvel {
namespace {

using ByLanguage = std::pair<Language, float>;

/// The standard library has taken the plain name.
constexpr ByLanguage FONT_SIZE_MAX[] = {{RUSSIAN, 14}, {KOREAN, 14}, {SIMPLIFIED_CHINESE, 14}};
constexpr ByLanguage TRACKING[] = {
    {RUSSIAN, 0}, {KOREAN, 0}, {SIMPLIFIED_CHINESE, 0}, {JAPANESE, 0}, {TRADITIONAL_CHINESE, 0}};

// A language without an entry gives no value, and the caller then keeps what the field has:
// Russian finds 14 in `FONT_SIZE_MAX`, French finds nothing.
std::optional<float> ForCurrentLanguage(std::span<const ByLanguage> table) {
    for (const auto& [language, value] : table)
        if (language == LocalizationManager::LanguageIndex()) return value;
    return std::nullopt;
}

}  // namespace

void LocalisedText::Describe(Schema<LocalisedText>& schema) {
    schema.Field("m_LocalisationKey", &LocalisedText::m_LocalisationKey)
        .MethodWith("SetToKey", &LocalisedText::SetToKey)
        .Accepting(&LocalisedText::IsKey)
        .Method("OnLanguageChanged", &LocalisedText::OnLanguageChanged);
}

std::optional<float> LocalisedText::Tracking() {
    return ForCurrentLanguage(TRACKING);
}

void LocalisedText::OnEnable() {
    Listen<"OnLanguageChanged">(this, &LocalisedText::OnLanguageChanged);
    // The language may have changed while this was hidden.
    OnLanguageChanged();
}

bool LocalisedText::IsKey(const std::string& key) const {
    return LocalizationManager::LanguagesLacking(key).empty();
}

void LocalisedText::SetToKey(std::string_view key) {
    m_LocalisationKey.key = key;
    OnLanguageChanged();
}

// The rich field is left out of the plain search, so that it is not filled twice. Of several plain
// fields the last one found is used.
void LocalisedText::FindTextFields() {
    m_RichTextComponent = Get<RichText>();
    for (Text* text : Owner().GetAll<Text>())
        if (text != m_RichTextComponent) m_TextComponent = text;
}

void LocalisedText::OnLanguageChanged() {
    // Looked up on demand, since `SetToKey` can come before the component is first enabled.
    if (!m_TextComponent && !m_RichTextComponent) FindTextFields();
    m_TextString = LocalizationManager::GetLocalizedValue(m_LocalisationKey);
    if (Text* plain = m_TextComponent) {
        plain->font = LocalizationManager::GetLocalizedFont();
        // A ceiling and not a fixed size: in Korean 20 becomes 14, while 12 stays 12.
        plain->size = std::min(plain->size, ForCurrentLanguage(FONT_SIZE_MAX).value_or(plain->size));
        plain->text = m_TextString;
    }
    if (RichText* rich = m_RichTextComponent) {
        rich->font = LocalizationManager::GetLocalizedFontAsset();
        rich->spacing = Tracking().value_or(rich->spacing);
        rich->text = m_TextString;
    }
}

}  // namespace skarvel
