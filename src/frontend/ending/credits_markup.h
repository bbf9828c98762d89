#pragma once

#include <string>
#include <string_view>

#include "engine/math/color.h"

namespace skarvel {

class DataNode;

struct CreditsStyle {
    int size;
    Color color;
};

/// Replaces each `{key}` with that text of the localisation tables, so that one credits file serves every language.
std::string LocaliseCredits(std::string_view file);
/// Fails through `where` at the first `{key}` that some language lacks.
void CheckCreditsKeys(const DataNode& where, std::string_view file);

/// Makes rich text of a credits file. A line with a colon in it is a header, and loses the colons and blanks at its
/// ends; any other line is body text.
std::string CreditsMarkup(std::string_view file, const CreditsStyle& header, const CreditsStyle& body);

}  // namespace skarvel
