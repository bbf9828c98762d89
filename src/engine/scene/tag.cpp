/*
 * Checks tag names against a settings file whose list is kept for the run.
 */
#include "engine/scene/tag.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/per_run.h"
#include "engine/data/read_value.h"

namespace skarvel {
namespace {

constexpr const char* TABLE_FILE = "settings/tags.yaml";

struct KnownTags {
    std::vector<std::string> names = DataNode::Load(TABLE_FILE).As<std::vector<std::string>>();
};

const NameKind& Tags() {
    // Created on first use, so that `TagName` constants in other files do not depend on the order
    // in which globals are initialized.
    static const NameKind kind("tag", "data/settings/tags.yaml", IsKnownTag);
    return kind;
}

}  // namespace

bool IsKnownTag(std::string_view name) {
    return std::ranges::find(PerRun<KnownTags>().names, name) != PerRun<KnownTags>().names.end();
}

TagName::TagName(const char* text) : CodeName(Tags(), text) {}

}  // namespace skarvel
