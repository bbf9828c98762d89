#include "engine/data/code_names.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "engine/data/data_error.h"

namespace skarvel {
namespace {

/// Every `CodeName` of the program, in the order in which they were made. Filled before `main`, and the same in every
/// run, so it needs no reset.
std::vector<const CodeName*>& AllNames() {
    static std::vector<const CodeName*> names;
    return names;
}

}  // namespace

NameKind::NameKind(std::string what, std::string where, std::function<bool(std::string_view)> defines, NameCheck when)
    : m_What(std::move(what)), m_Where(std::move(where)), m_Defines(std::move(defines)), m_When(when) {}

CodeName::CodeName(const NameKind& kind, const char* text) : m_Kind(kind), m_Text(text) {
    AllNames().push_back(this);
}

CodeName::~CodeName() {
    std::erase(AllNames(), this);
}

void CodeName::CheckAll() {
    CheckAllThat([](const NameKind&) { return true; });
}

void CodeName::CheckAt(NameCheck when) {
    CheckAllThat([when](const NameKind& kind) { return kind.When() == when; });
}

void CodeName::CheckAllThat(const std::function<bool(const NameKind&)>& isChecked) {
    std::string faults;
    for (const CodeName* name : AllNames()) {
        if (!isChecked(name->Kind()) || name->Kind().Defines(name->Text())) continue;
        const NameKind& kind = name->Kind();
        faults +=
            fmt::format("\n{}: there is no {} '{}', which the code names", kind.Where(), kind.What(), name->Text());
    }
    if (!faults.empty()) throw DataError("names that the code writes are missing from data:" + faults);
}

}  // namespace skarvel
