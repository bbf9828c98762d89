#pragma once

#include <string>
#include <string_view>

namespace skarvel {

class DataNode;

/// The name of a named message that data sends to objects whose classes it cannot know, such as whatever a switch is
/// wired to. Reading one checks that some class of component answers to it at all, so that a misspelt name fails at
/// load with its file and line rather than reaching nobody. Whether the objects that it reaches answer is, as ever,
/// their own affair.
class MessageName {
public:
    MessageName() = default;

    const std::string& Text() const { return m_Text; }
    bool IsEmpty() const { return m_Text.empty(); }
    operator std::string_view() const { return m_Text; }
    bool operator==(const MessageName&) const = default;

private:
    friend void ReadValue(const DataNode& node, MessageName& name);

    std::string m_Text;
};

/// Fails, pointing at `where`, when no class of component answers a named message of that name; `kind` says what the
/// name was written as. An empty name is no message.
void CheckSomethingAnswers(const DataNode& where, std::string_view message, std::string_view kind = "message");

/// An empty text is no message.
void ReadValue(const DataNode& node, MessageName& name);

}  // namespace skarvel
