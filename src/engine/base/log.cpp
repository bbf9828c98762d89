/*
 * Formats a log line and hands it, tags included, to the sink set by `Redirect`, or prints it to
 * standard error when there is none. Printing and the two public converters share `ReplaceTags`,
 * which asks `TerminalCode` about each bracketed piece. The sink is a plain static, so
 * `RunState::DropAll` leaves it in place.
 */
#include "engine/base/log.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>

#include "engine/math/color.h"

namespace skarvel {
namespace {

constexpr std::string_view COLOR_TAG = "<color=";

Log::Sink& Redirection() {
    static Log::Sink sink;
    return sink;
}

std::string TerminalColor(std::string_view name) {
    // A colour that can't be parsed shows as white.
    const Color color = Color::Parse(name).value_or(Color::WHITE);
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("\x1b[38;2;{};{};{}m", byte(color.r), byte(color.g), byte(color.b));
}

/// Nothing for text in angle brackets that is not one of the log's tags.
std::optional<std::string> TerminalCode(std::string_view tag) {
    if (tag == "<b>") return "\x1b[1m";
    if (tag == "</b>") return "\x1b[22m";
    if (tag.starts_with("</color")) return "\x1b[39m";
    if (!tag.starts_with(COLOR_TAG)) return std::nullopt;
    // The final 1 drops the closing bracket: `<color=red>` has 11 characters, so 11 - 7 - 1 leaves
    // the 3 of `red`.
    return TerminalColor(tag.substr(COLOR_TAG.size(), tag.size() - COLOR_TAG.size() - 1));
}

std::string ReplaceTags(std::string_view line, bool withCodes) {
    std::string result;
    while (!line.empty()) {
        // Each pass consumes a known tag whole or else a single character. So `<<b>` gives a
        // literal `<` first, and the next pass still finds `<b>`.
        const std::size_t end = line.starts_with('<') ? line.find('>') : line.npos;
        const auto code = end == line.npos ? std::nullopt : TerminalCode(line.substr(0, end + 1));
        if (!code) result += line.front();
        if (code && withCodes) result += *code;
        line.remove_prefix(code ? end + 1 : 1);
    }
    return result;
}

void Print(LogLevel level, std::string_view line) {
    static const bool isTerminal = isatty(STDERR_FILENO) != 0;
    const char* prefix = level == LogLevel::ERROR ? "error: " : level == LogLevel::WARNING ? "warning: " : "";
    std::fprintf(stderr, "%s%s\n", prefix, ReplaceTags(line, isTerminal).c_str());
}

}  // namespace

void Log::Redirect(Sink sink) {
    Redirection() = std::move(sink);
}

std::string Log::WithoutTags(std::string_view line) {
    return ReplaceTags(line, false);
}

std::string Log::WithTerminalColors(std::string_view line) {
    return ReplaceTags(line, true);
}

void Log::Write(LogLevel level, fmt::string_view format, fmt::format_args args) {
    const std::string line = fmt::vformat(format, args);
    if (Redirection())
        Redirection()(level, line);
    else
        Print(level, line);
}

}  // namespace skarvel
