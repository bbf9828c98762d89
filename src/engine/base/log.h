#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace skarvel {

enum class LogLevel { INFO, WARNING, ERROR };

/// The log. A line may hold `<color=...>` and `<b>` tags: a terminal shows them as colours, a file gets plain text.
class Log {
public:
    using Sink = std::function<void(LogLevel level, std::string_view line)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::INFO, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::WARNING, format, fmt::make_format_args(args...));
    }

    /// For what should never happen: a test or a route that meets one fails.
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::ERROR, format, fmt::make_format_args(args...));
    }

    /// Sends the lines, tags and all, to `sink` in place of standard error; an empty one undoes that.
    static void Redirect(Sink sink);

    static std::string WithoutTags(std::string_view line);
    static std::string WithTerminalColors(std::string_view line);

private:
    static void Write(LogLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace skarvel
