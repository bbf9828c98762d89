#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/template.h"

namespace skarvel {

struct AchievementRecord;

/// The achievements' screen, for a platform that has none. An achievement's name is the text whose key is "feat_" and
/// its id in lower case, and its hint has "_hint" after that.
class AchievementList : public Component {
public:
    static void Describe(Schema<AchievementList>& schema);

    /// Asks the platform again; but never signs the player in unasked.
    void Refresh();

private:
    /// The children of a row that show an achievement's name and its hint.
    static constexpr std::string_view NAME_LINE = "name";
    static constexpr std::string_view HINT_LINE = "hint";

    static std::string NameKey(std::string_view id);
    static std::string HintKey(std::string_view id);
    /// Each row holds its name and hint, and every language has their texts.
    void CheckRows(const DataNode& map) const;

    void OnCreate() override;
    void OnEnable() override { Refresh(); }

    void Show(const std::vector<AchievementRecord>& records);
    // A row comes from a template that may lack a part: that part is left out, and logged.
    void Label(const Object& row, std::string_view line, const std::string& key) const;
    void ShowMedal(const Object& row, bool won) const;

    std::vector<std::string> m_Ids;
    Template m_RowPrefab;  ///< An image for the medal, with the children "name" and "hint".
    Sprite m_Won;
    Sprite m_NotWon;
    Event m_OnSignedIn;
    std::vector<Ref<Object>> m_Rows;
};

}  // namespace skarvel
