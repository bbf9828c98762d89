#pragma once

#include <optional>
#include <string>

#include "engine/text/text.h"
#include "frontend/localisation/text_key.h"

namespace skarvel {

/// Fills the `Text` or `RichText` on its object from the localisation tables, and again when the language changes.
class LocalisedText : public Component {
public:
    static void Describe(Schema<LocalisedText>& schema);

    /// The character spacing that the current language insists on, if any.
    static std::optional<float> Tracking();

    void SetToKey(std::string_view key);
    void OnLanguageChanged();

private:
    void OnEnable() override;
    void OnFirstFrame() override { OnLanguageChanged(); }

    void FindTextFields();

    bool IsKey(const std::string& key) const;

    TextKey m_LocalisationKey;

    std::string m_TextString = "NO TEXT SET";
    Ref<Text> m_TextComponent;
    Ref<RichText> m_RichTextComponent;
};

}  // namespace skarvel
