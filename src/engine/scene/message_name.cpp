/*
 * Checks, as data is read, that at least one component class receives a message of the given name;
 * an empty name passes without a look-up.
 */
#include "engine/scene/message_name.h"

#include <fmt/core.h>

#include "engine/data/data_node.h"
#include "engine/scene/component_type.h"

namespace skarvel {

void CheckSomethingAnswers(const DataNode& where, std::string_view message, std::string_view kind) {
    if (!message.empty() && !ComponentTypes::AnyReceives(message))
        where.Fail(fmt::format("no component answers the {} '{}'", kind, message));
}

void ReadValue(const DataNode& node, MessageName& name) {
    CheckSomethingAnswers(node, node.Text());
    name.m_Text = node.Text();
}

}  // namespace skarvel
