#include "core/bus/event_name.h"

#include <set>
#include <string>

namespace skarvel {
namespace {

/// Filled before `main` and the same in every run of the program, so it needs no reset.
std::set<std::string, std::less<>>& Names() {
    static std::set<std::string, std::less<>> names;
    return names;
}

}  // namespace

bool HeardInCode::Has(std::string_view name) {
    return Names().contains(name);
}

bool HeardInCode::Note(std::string_view name) {
    Names().emplace(name);
    return true;
}

}  // namespace skarvel
