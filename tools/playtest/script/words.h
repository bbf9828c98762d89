#pragma once

#include <string>
#include <string_view>

#include "script/route.h"

namespace skarvel {

/// What is left to read of a line. Asking for something that is not there throws a `RouteFailure`.
class Words {
public:
    explicit Words(std::string_view text);

    bool IsEmpty() const { return m_Rest.empty(); }
    /// Takes the next word only if it is this one.
    bool Take(std::string_view word);
    /// Double quotes make one word of several.
    std::string Next();
    /// All that is left, as it was written.
    std::string Rest();
    int Count();
    float Number();
    void ExpectEnd() const;

    /// Takes a word and gives the row of the table that has it as its `name`.
    template <class Table>
    const auto& OneOf(const Table& table) {
        const std::string word = Next();
        std::string names;
        for (const auto& row : table) {
            if (row.name == word) return row;
            names.append(" ").append(row.name);
        }
        throw RouteFailure("\"" + word + "\" is none of:" + names);
    }

private:
    std::string_view m_Rest;
};

}  // namespace skarvel
