/*
 * Gathers the nodes of one field by walking object descriptions as they are written, first in
 * templates and then in scene files. `Object` goes down through the children and hands each
 * component of the wanted class to `Fields`, which adds what it finds to `values`.
 */
#include "engine/scene/prototypes/field_survey.h"

#include "engine/base/strings.h"
#include "engine/data/data_files.h"
#include "engine/scene/prototypes/prototype_builder.h"

namespace skarvel {
namespace {

class Survey {
public:
    Survey(std::string_view className, std::string_view field) : m_ClassName(className), m_Field(field) {}

    void Object(const DataNode& description) {
        if (!description.IsMap()) return;
        if (const DataNode* components = description.Find("components"))
            for (const DataNode& component : components->Entries())
                if (IsOfClass(component.Key())) Fields(component);
        if (const DataNode* children = description.Find("children"))
            for (const DataNode& child : children->Entries()) Object(child);
    }

    std::vector<DataNode> values;

private:
    // "Door#2" is cut to "Door"; without a '#', `find` gives `npos` and the whole key is compared.
    bool IsOfClass(std::string_view key) const { return key.substr(0, key.find('#')) == m_ClassName; }

    void Fields(const DataNode& fields) {
        if (!fields.IsMap()) return;
        for (const DataNode& entry : fields.Entries()) {
            std::string_view key = entry.Key();
            // An entry "items+" is compared as "items".
            if (key.ends_with('+')) key.remove_suffix(1);
            if (key == m_Field) values.push_back(entry);
        }
    }

    // Views of the caller's text, so a survey must not outlive it.
    std::string_view m_ClassName;
    std::string_view m_Field;
};

}  // namespace

std::vector<DataNode> SurveyField(std::string_view className, std::string_view field) {
    Survey survey(className, field);
    DataLibrary& templates = PrototypeBuilder::Definitions();
    for (const std::string& name : templates.NamesMentioning(className)) survey.Object(*templates.Find(name));
    for (const std::string& file : DataFiles::List("scenes", ".yaml")) {
        // A text search spares loading scenes that cannot match; `IsOfClass` still decides for the
        // rest.
        if (!Contains(DataFiles::Read(file), className)) continue;
        const DataNode roots = DataNode::Load(file);
        for (const DataNode& root : roots.Entries()) survey.Object(root);
    }
    // A member of a local is not moved from implicitly, so without `std::move` the vector would be
    // copied.
    return std::move(survey.values);
}

}  // namespace skarvel
