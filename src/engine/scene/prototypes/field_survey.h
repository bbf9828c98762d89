#pragma once

#include <string_view>
#include <vector>

#include "engine/data/data_node.h"

namespace skarvel {

/// Every value that data writes to one field of one class of component, in templates and scenes alike, as written and
/// without building anything: for a check that must see the whole of the data at once, such as whether anything
/// listens for an event. A value added with `field+` counts too.
std::vector<DataNode> SurveyField(std::string_view className, std::string_view field);

}  // namespace skarvel
