#include "engine/scene/message_name.h"

#include <fmt/core.h>

#include "engine/data/data_node.h"
#include "engine/scene/component_type.h"

namespace skarvel {

void ReadValue(const DataNode& node, MessageName& name) {
    const std::string& text = node.Text();
    if (!text.empty() && !ComponentTypes::AnyReceives(text))
        node.Fail(fmt::format("no component answers the message '{}'", text));
    name.m_Text = text;
}

}  // namespace skarvel
