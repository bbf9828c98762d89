#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/managers/singleton.h"
#include "engine/text/font.h"

namespace skarvel {

class OptionsManager;

/// The event that the language option sends, named as the preference key of its choice.
inline constexpr char LANGUAGE_EVENT[] = "Language";

/// The columns of the tables, in their order.
enum Language : int {
    ENGLISH,
    FRENCH,
    ITALIAN,
    GERMAN,
    SPANISH,
    DUTCH,
    PORTUGUESE,
    RUSSIAN,
    KOREAN,
    SIMPLIFIED_CHINESE,
    JAPANESE,
    TRADITIONAL_CHINESE,
    LANGUAGE_COUNT
};

/// The table files and the fonts by language. A language beyond the end of a list of fonts gets the first.
struct LocalizationAssets {
    static void Describe(Schema<LocalizationAssets>& schema);
    /// What `data/settings/localisation.yaml` says.
    static LocalizationAssets Standard();

    std::vector<std::string> m_Texts;  ///< Paths inside `data/`: a file, or a folder for all the files in it.
    std::vector<Font> m_Fonts;         ///< For `Text`.
    std::vector<Font> m_FontAssets;    ///< For `RichText`.
};

/// Every text that the player reads, by key and language. A lookup before `Init` loads the standard assets.
class LocalizationManager : public Singleton<LocalizationManager> {
public:
    static inline const std::string MISSING_TEXT_STRING = "Localized text not found";

    static void Describe(Schema<LocalizationManager>& schema);

    /// Only the first call of a run loads anything.
    static void Init(const LocalizationAssets& assets = LocalizationAssets::Standard());
    static bool GetIsReady();

    /// The edition's fixed language; or else the saved choice, and until there is one the system's.
    static int LanguageIndex();
    static int LanguageIndexSystem();

    static const std::string& GetLocalizedValue(std::string_view key);
    /// The names of the languages whose table lacks the key, in the order of the tables; none when all have it.
    static std::vector<std::string_view> LanguagesLacking(std::string_view key);
    /// How many of the keys `prefix`0, `prefix`1 and so on there are before the first gap.
    static int GetMultiKeyTotal(std::string_view prefix);
    static Font GetLocalizedFont();
    static Font GetLocalizedFontAsset();

private:
    void OnCreate() override;

    std::optional<LocalizationAssets> m_Assets;  ///< The standard ones when unset.
    Ref<OptionsManager> m_OptionsManager;
};

struct Locale;
int LanguageOf(const Locale& locale);

}  // namespace skarvel
