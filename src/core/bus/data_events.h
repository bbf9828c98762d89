#pragma once

#include <string>
#include <string_view>

namespace skarvel {

class DataNode;

/// The name of a bus event that data broadcasts. Reading one from data checks that something in the game listens for
/// that name, code or data, whether or not it listens at the moment the event goes out: a name that nothing could ever
/// hear is a misspelling, and fails with its file and line.
class SentEvent {
public:
    SentEvent() = default;
    SentEvent(std::string_view text) : m_Text(text) {}

    const std::string& Text() const { return m_Text; }
    bool IsEmpty() const { return m_Text.empty(); }
    operator std::string_view() const { return m_Text; }

private:
    friend void ReadValue(const DataNode& node, SentEvent& event);

    std::string m_Text;
};

/// A bus event that data listens for. Every one in the data counts as heard when a `SentEvent` is checked.
class HeardEvent {
public:
    HeardEvent() = default;
    HeardEvent(std::string_view name) : m_Name(name) {}

    const std::string& Name() const { return m_Name; }
    operator std::string_view() const { return m_Name; }

private:
    friend void ReadValue(const DataNode& node, HeardEvent& event);

    std::string m_Name;
};

/// Fails, pointing at `where`, when neither code nor data listens for the event.
void CheckSomethingHears(const DataNode& where, std::string_view name);

/// An empty text sends nothing.
void ReadValue(const DataNode& node, SentEvent& event);
void ReadValue(const DataNode& node, HeardEvent& event);

}  // namespace skarvel
