/*
 * Turns a line of a route into a call: the first word picks a function from a table, and that
 * function reads the rest of the words itself. The readers for conditions with a time limit and
 * for control names are here too, since several steps share them.
 */
#include "steps/steps.h"

#include "script/conditions.h"

namespace skarvel {
namespace {

struct Step {
    std::string_view name;
    void (*play)(Session& session, Words& words);
};

// The names are the words that routes are written in, so renaming one breaks the routes that use
// it.
constexpr Step STEPS[] = {
    {"save", steps::Save},        {"start", steps::Start},   {"restart", steps::Restart},   {"wait", steps::Wait},
    {"until", steps::Until},      {"expect", steps::Expect}, {"shot", steps::Shot},         {"strip", steps::Strip},
    {"device", steps::UseDevice}, {"press", steps::Press},   {"hold", steps::Hold},         {"release", steps::Release},
    {"key", steps::TypeKey},      {"tap", steps::Tap},       {"click", steps::Click},       {"drag", steps::Drag},
    {"finger", steps::Finger},    {"stick", steps::Stick},   {"unfocus", steps::LoseFocus}, {"walk", steps::Walk},
    {"leave", steps::Leave},      {"lay", steps::Lay},       {"kick", steps::Kick},         {"fight", steps::Fight},
    {"dodge", steps::Dodge},      {"monkey", steps::Monkey}, {"upset", steps::Upset},       {"recover", steps::Recover},
};

struct NamedControl {
    std::string_view name;
    Control control;
};

constexpr NamedControl CONTROLS[] = {
    {"left", Control::LEFT},     {"right", Control::RIGHT},     {"up", Control::UP},        {"down", Control::DOWN},
    {"action", Control::ACTION}, {"action2", Control::ACTION2}, {"escape", Control::ESCAPE}};

}  // namespace

void PlayStep(Session& session, const std::string& line) {
    Words words(line);
    words.OneOf(STEPS).play(session, words);
    // Checked after the step has played, because only the step knows how many words it takes. A
    // surplus word thus fails a step that has already acted.
    words.ExpectEnd();
}

void RunUntilWritten(Session& session, Words& words, const std::function<void()>& eachFrame) {
    const Condition condition = ReadCondition(words, session);
    // "within" can only be looked for once the condition has taken its own words.
    session.RunUntil(condition, eachFrame, words.Take("within") ? words.Number() : Session::PATIENCE_SECONDS);
}

Control ReadControl(Words& words) {
    return words.OneOf(CONTROLS).control;
}

}  // namespace skarvel
