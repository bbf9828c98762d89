#pragma once

#include <string_view>

#include "engine/data/code_names.h"

namespace skarvel {

/// Whether `data/settings/tags.yaml` lists the tag.
bool IsKnownTag(std::string_view name);

/// A tag that code names, declared once as a constant at namespace scope and checked as the game starts.
class TagName : public CodeName {
public:
    explicit TagName(const char* text);
};

}  // namespace skarvel
