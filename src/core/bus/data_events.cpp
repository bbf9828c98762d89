#include "core/bus/data_events.h"

#include <fmt/core.h>

#include <set>
#include <vector>

#include "core/bus/event_name.h"
#include "engine/base/per_run.h"
#include "engine/data/data_node.h"
#include "engine/scene/component_type.h"
#include "engine/scene/prototypes/field_survey.h"

namespace skarvel {
namespace {

bool HoldsHeardEvents(const FieldInfo& field) {
    return field.Type() == typeid(HeardEvent) || field.Type() == typeid(std::vector<HeardEvent>);
}

/// Every event that some data listens for, gathered from all the data on the first check of a run, since the data
/// that listens may be read long after the data that sends.
struct HeardInData {
    HeardInData() {
        for (const ComponentType* type : ComponentTypes::All())
            for (const auto& field : type->members().fields)
                if (HoldsHeardEvents(*field)) Gather(type->name, field->name);
    }

    void Gather(std::string_view className, std::string_view field) {
        for (const DataNode& value : SurveyField(className, field)) {
            if (value.IsList())
                for (const DataNode& item : value.Items()) names.insert(item.Text());
            else
                names.insert(value.Text());
        }
    }

    std::set<std::string, std::less<>> names;
};

}  // namespace

void CheckSomethingHears(const DataNode& where, std::string_view name) {
    if (name.empty() || HeardInCode::Has(name) || PerRun<HeardInData>().names.contains(name)) return;
    where.Fail(fmt::format("nothing in the game listens for the event '{}'", name));
}

void ReadValue(const DataNode& node, SentEvent& event) {
    event.m_Text = node.Text();
    CheckSomethingHears(node, event.m_Text);
}

void ReadValue(const DataNode& node, HeardEvent& event) {
    event.m_Name = node.Text();
}

}  // namespace skarvel
