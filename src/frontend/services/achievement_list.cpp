/*
 * Builds one row per configured id and marks each as won or not from the platform's records.
 * Creation fills the rows with their texts and the unwon medal, then registers a callback as the
 * platform's achievements screen. A refresh only asks the platform to show its achievements; the
 * medals change when that callback receives the records. Rows and ids share their indices, so both
 * lists must keep the same order and length.
 */
#include "frontend/services/achievement_list.h"

#include <algorithm>

#include "core/achievements/achievements.h"
#include "engine/platform/phone/phone.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "frontend/localisation/localised_text.h"
#include "frontend/localisation/text_key.h"
#include "frontend/services/game_services.h"

namespace skarvel {

void AchievementList::Describe(Schema<AchievementList>& schema) {
    schema.Field("m_Ids", &AchievementList::m_Ids)
        .Field("m_RowPrefab", &AchievementList::m_RowPrefab)
        .Field("m_Won", &AchievementList::m_Won)
        .Field("m_NotWon", &AchievementList::m_NotWon)
        .Field("m_OnSignedIn", &AchievementList::m_OnSignedIn)
        .Method("Refresh", &AchievementList::Refresh)
        .Checked(&AchievementList::CheckRows);
}

// The id "First_Win" gives "feat_first_win", and its hint's key is "feat_first_win_hint".
std::string AchievementList::NameKey(std::string_view id) {
    return "feat_" + LowerCase(id);
}

std::string AchievementList::HintKey(std::string_view id) {
    return NameKey(id) + "_hint";
}

void AchievementList::CheckRows(const DataNode& map) const {
    for (const std::string_view line : {NAME_LINE, HINT_LINE}) m_RowPrefab.CheckHolds(map.PlaceOf("m_RowPrefab"), line);
    for (const std::string& id : m_Ids) {
        CheckTextKey(map.PlaceOf("m_Ids"), NameKey(id));
        CheckTextKey(map.PlaceOf("m_Ids"), HintKey(id));
    }
}

void AchievementList::OnCreate() {
    for (const std::string& id : m_Ids) {
        Object& row = m_RowPrefab.Instantiate(&Owner());
        Label(row, NAME_LINE, NameKey(id));
        Label(row, HINT_LINE, HintKey(id));
        ShowMedal(row, false);
        m_Rows.push_back(&row);
    }
    // Holds a Ref that is tested on each call, since the callback can outlive this list.
    Phone::Current().social->achievementsScreen = [list = Ref(this)](const auto& records) {
        if (list) list->Show(records);
    };
}

void AchievementList::Label(const Object& row, std::string_view line, const std::string& key) const {
    const std::string what = fmt::format("a text '{}' in its row", line);
    if (LocalisedText* text = Found(row.GetAt<LocalisedText>(line), *this, what)) text->SetToKey(key);
}

void AchievementList::ShowMedal(const Object& row, bool won) const {
    if (Image* medal = Found(row.Get<Image>(), *this, "a medal on its row")) medal->sprite = won ? m_Won : m_NotWon;
}

void AchievementList::Refresh() {
    // Without this test a signed-out player would set off a sign-in, because ShowAchievements
    // signs in first when needed.
    if (GameServices::IsPlayerSignedIn()) GameServices::ShowAchievements();
}

void AchievementList::Show(const std::vector<AchievementRecord>& records) {
    for (std::size_t index = 0; index < m_Ids.size(); ++index) {
        // The records carry the platform's ids, so the game's id is translated before the search.
        // An achievement without a record counts as not won.
        const auto record =
            std::ranges::find(records, Achievements::googleIds().at(m_Ids[index]), &AchievementRecord::id);
        ShowMedal(*m_Rows[index], record != records.end() && record->completed);
    }
    m_OnSignedIn.Invoke();
}

}  // namespace skarvel
