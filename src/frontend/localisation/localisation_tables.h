#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"

namespace skarvel {

/// For each language, its texts by key.
using LocalisationTables = std::vector<NameMap<std::string>>;

/// Adds a file of comma-separated rows: a key, then its text in each language. A text that holds a comma, a line
/// break or a "#" is put in double quotes. The first row to give a key wins. A malformed row throws a `DataError`.
void AddTableFile(LocalisationTables& tables, std::string_view fileName, std::string_view contents);

}  // namespace skarvel
