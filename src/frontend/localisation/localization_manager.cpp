/*
 * Loads the text tables once per run and answers lookups by key in the current language. Tables,
 * fonts and the ready flag sit together in `PerRun<Loaded>`, which the static methods share.
 * Lookups reach it through `Ready`, which loads the standard assets if nothing has been loaded
 * yet. The language is worked out again at each lookup, so changing it needs no reload.
 */
#include "frontend/localisation/localization_manager.h"

#include <fmt/core.h>

#include "core/edition.h"
#include "core/save/preference_keys.h"
#include "engine/data/data_files.h"
#include "engine/platform/application.h"
#include "engine/platform/preferences.h"
#include "frontend/localisation/localisation_tables.h"
#include "frontend/settings/options_manager.h"

namespace skarvel {
namespace {

constexpr const char* TABLE_EXTENSION = ".csv";

/// By language and country, or by language alone.
constexpr std::pair<std::string_view, Language> SYSTEM_LANGUAGE_TO_INDEX[] = {
    {"en", ENGLISH},
    {"fr", FRENCH},
    {"it", ITALIAN},
    {"de", GERMAN},
    {"es", SPANISH},
    {"nl", DUTCH},
    {"pt", PORTUGUESE},
    {"ru", RUSSIAN},
    {"ko", KOREAN},
    {"ja", JAPANESE},
    {"zh_CN", SIMPLIFIED_CHINESE},
    {"zh_SG", SIMPLIFIED_CHINESE},
    {"zh", TRADITIONAL_CHINESE},
};

/// By `Language`, for messages.
constexpr std::string_view LANGUAGE_NAMES[LANGUAGE_COUNT] = {"English",    "French",
                                                             "Italian",    "German",
                                                             "Spanish",    "Dutch",
                                                             "Portuguese", "Russian",
                                                             "Korean",     "Simplified Chinese",
                                                             "Japanese",   "Traditional Chinese"};

struct Loaded {
    LocalizationAssets assets;
    LocalisationTables m_LocalisationDatabase;
    bool isReady = false;
};

// `GetIsReady` is asked first although `Init` asks too: the default argument of `Init` would
// otherwise read the settings file at every lookup, before `Init` could return early.
const Loaded& Ready() {
    if (!LocalizationManager::GetIsReady()) LocalizationManager::Init();
    return PerRun<Loaded>();
}

// Null when the current language has no table or its table lacks the key. The pointer leads into
// the loaded tables, so no text is copied.
const std::string* FindText(std::string_view key) {
    const LocalisationTables& tables = Ready().m_LocalisationDatabase;
    const std::size_t language = LocalizationManager::LanguageIndex();
    if (language >= tables.size()) return nullptr;
    const auto found = tables[language].find(key);
    return found == tables[language].end() ? nullptr : &found->second;
}

// With three fonts, Korean (8) is past the end and gets font 0. An empty list gives a default
// `Font`, as there is no first one to fall back on.
Font FontOfLanguage(const std::vector<Font>& fonts) {
    const std::size_t language = LocalizationManager::LanguageIndex();
    return fonts.empty() ? Font() : fonts[language < fonts.size() ? language : 0];
}

}  // namespace

// The first matching row wins, so the rows with a country must stand before the bare language.
// "zh" with "CN" stops at "zh_CN" and gives Simplified Chinese; "zh" with "TW" passes both country
// rows and gives Traditional Chinese. "fr" with any country gives French, and an unlisted language
// gives English.
int LanguageOf(const Locale& locale) {
    for (const auto& [code, language] : SYSTEM_LANGUAGE_TO_INDEX)
        if (code == locale.language || code == locale.language + "_" + locale.country) return language;
    return ENGLISH;
}

void LocalizationAssets::Describe(Schema<LocalizationAssets>& schema) {
    schema.Field("m_Texts", &LocalizationAssets::m_Texts)
        .Field("m_Fonts", &LocalizationAssets::m_Fonts)
        .Field("m_FontAssets", &LocalizationAssets::m_FontAssets);
}

LocalizationAssets LocalizationAssets::Standard() {
    return DataNode::Load("settings/localisation.yaml").As<LocalizationAssets>();
}

void LocalizationManager::Describe(Schema<LocalizationManager>& schema) {
    schema.Field("m_Assets", &LocalizationManager::m_Assets);
}

void LocalizationManager::OnCreate() {
    m_OptionsManager = OptionsManager::Instance();
    // Has no effect if an earlier lookup has already loaded the standard assets, even when
    // `m_Assets` is set.
    Init(m_Assets ? *m_Assets : LocalizationAssets::Standard());
}

void LocalizationManager::Init(const LocalizationAssets& assets) {
    if (GetIsReady()) return;
    LocalisationTables tables;
    for (const std::string& path : assets.m_Texts) {
        // A path that ends in the extension is read as one file; any other is taken as a folder to
        // list. Since the first row for a key wins, the order of `m_Texts` decides between files
        // that share a key.
        const auto files = path.ends_with(TABLE_EXTENSION) ? std::vector{path} : DataFiles::List(path, TABLE_EXTENSION);
        for (const std::string& file : files) AddTableFile(tables, file, DataFiles::Read(file));
    }
    // Stored in one step after all the files are read. If a malformed row throws, the run stays
    // not ready and a later call starts again with empty tables.
    PerRun<Loaded>() = {assets, std::move(tables), true};
}

bool LocalizationManager::GetIsReady() {
    return PerRun<Loaded>().isReady;
}

int LocalizationManager::LanguageIndex() {
    if (Edition::Current().fixedLanguage) return *Edition::Current().fixedLanguage;
    // -1 stands for no saved choice. Only 0 to 11 are accepted, so a stored 12 also falls back to
    // the system's language.
    const int saved = Preferences::GetInt(prefs::LANGUAGE, -1);
    return saved >= 0 && saved < LANGUAGE_COUNT ? saved : LanguageIndexSystem();
}

int LocalizationManager::LanguageIndexSystem() {
    return LanguageOf(Application::SystemLocale());
}

const std::string& LocalizationManager::GetLocalizedValue(std::string_view key) {
    const std::string* text = FindText(key);
    return text ? *text : MISSING_TEXT_STRING;
}

// Goes by `LANGUAGE_COUNT` and not by the number of tables, so a language without a table counts
// as lacking every key. With ten tables, Japanese and Traditional Chinese are always named.
std::vector<std::string_view> LocalizationManager::LanguagesLacking(std::string_view key) {
    const LocalisationTables& tables = Ready().m_LocalisationDatabase;
    std::vector<std::string_view> lacking;
    for (int language = 0; language < LANGUAGE_COUNT; ++language)
        if (language >= std::ssize(tables) || !tables[language].contains(key))
            lacking.push_back(LANGUAGE_NAMES[language]);
    return lacking;
}

// Counts in the current language only. With "reward0", "reward1" and "reward3" it gives 2, and
// without "reward0" it gives 0.
int LocalizationManager::GetMultiKeyTotal(std::string_view prefix) {
    int total = 0;
    while (FindText(fmt::format("{}{}", prefix, total))) ++total;
    return total;
}

Font LocalizationManager::GetLocalizedFont() {
    return FontOfLanguage(Ready().assets.m_Fonts);
}

Font LocalizationManager::GetLocalizedFontAsset() {
    return FontOfLanguage(Ready().assets.m_FontAssets);
}

}  // namespace skarvel
