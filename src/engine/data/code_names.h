#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace skarvel {

/// When the start checks the names of a kind. A kind whose data is slow to read, and whose names nothing uses on
/// the first frame, is checked just after the first picture, so that the window shows sooner.
enum class NameCheck { AT_START, AFTER_FIRST_PICTURE };

/// A kind of name that code writes and data defines: a tag, a sound, a scene. Code names one only through a
/// `CodeName` constant at namespace scope, so that every such name of the program is known before it runs; `Check`
/// then finds each one that data lacks as the game starts, where a misspelt name would otherwise fail silently
/// whenever its line runs.
class NameKind {
public:
    /// `what` is the word for one name ("tag"); `where`, the data that defines them; `defines` tells whether it holds
    /// a name. Make each kind once, as a function's static, so that constants in any file may name it.
    NameKind(std::string what, std::string where, std::function<bool(std::string_view)> defines,
             NameCheck when = NameCheck::AT_START);

    const std::string& What() const { return m_What; }
    const std::string& Where() const { return m_Where; }
    bool Defines(std::string_view name) const { return m_Defines(name); }
    NameCheck When() const { return m_When; }

private:
    std::string m_What;
    std::string m_Where;
    std::function<bool(std::string_view)> m_Defines;
    NameCheck m_When;
};

/// One name of a kind, fixed in code. A constant at namespace scope, which lives as long as the program.
class CodeName {
public:
    CodeName(const NameKind& kind, const char* text);
    ~CodeName();
    CodeName(const CodeName&) = delete;
    CodeName& operator=(const CodeName&) = delete;

    const char* Text() const { return m_Text; }
    operator std::string_view() const { return m_Text; }
    operator std::string() const { return m_Text; }
    const NameKind& Kind() const { return m_Kind; }
    friend bool operator==(const CodeName& name, std::string_view text) { return text == name.m_Text; }

    /// Throws one `DataError` that lists every name of code that its data lacks, each with the file that should
    /// define it. The data test calls this.
    static void CheckAll();
    /// The same, for the kinds that are checked at that time. The game calls this for each time as it starts.
    static void CheckAt(NameCheck when);

private:
    static void CheckAllThat(const std::function<bool(const NameKind&)>& isChecked);

    const NameKind& m_Kind;
    const char* m_Text;
};

}  // namespace skarvel
