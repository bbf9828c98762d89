/*
 * Converts data nodes into basic values, vectors and colours. Single values go through `Text` and
 * a parser, and `Require` turns a failed parse into an error that names the place and the text
 * found. Vectors and colours given as lists go through `ReadNumbers`, which reads each item with
 * the `float` overload, so a bad item is reported at its own line.
 */
#include "engine/data/read_value.h"

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/math/color.h"
#include "engine/math/vec2.h"
#include "engine/math/vec3.h"

namespace skarvel {
namespace {

template <class T>
T Require(const DataNode& node, std::optional<T> parsed, std::string_view expected) {
    if (!parsed) node.Fail(fmt::format("expected {}, not '{}'", expected, node.Text()));
    return *parsed;
}

/// Fills the first of `numbers` from a list that has at least `required` of them.
void ReadNumbers(const DataNode& node, std::size_t required, std::initializer_list<float*> numbers) {
    // Vec3 requires 2 and offers 3 targets, so lists of 2 or 3 pass. Targets beyond the end of the
    // list are left untouched, and callers must set them beforehand.
    if (!node.IsList() || node.Items().size() < required || node.Items().size() > numbers.size())
        node.Fail(fmt::format("expected a list of {} numbers", required));
    auto number = numbers.begin();
    for (const DataNode& item : node.Items()) ReadValue(item, **number++);
}

}  // namespace

void ReadValue(const DataNode& node, bool& value) {
    constexpr const char* NAMES[] = {"false", "true"};
    // Just these two spellings are accepted: `yes`, `True` and an empty value are errors.
    value = ReadChoice(node, NAMES) != 0;
}

void ReadValue(const DataNode& node, int& value) {
    value = Require(node, ParseInt(node.Text()), "a whole number");
}

void ReadValue(const DataNode& node, float& value) {
    value = Require(node, ParseFloat(node.Text()), "a number");
}

void ReadValue(const DataNode& node, std::string& value) {
    value = node.Text();
}

void ReadValue(const DataNode& node, Vec2& value) {
    ReadNumbers(node, 2, {&value.x, &value.y});
}

void ReadValue(const DataNode& node, Vec3& value) {
    // Needed for `[x, y]`: `DataNode::Get` passes its fallback in as `value`, whose old z would
    // otherwise remain.
    value.z = 0;
    ReadNumbers(node, 2, {&value.x, &value.y, &value.z});
}

void ReadValue(const DataNode& node, Color& value) {
    // A list starts from white, so that `[r, g, b]` keeps the alpha of white.
    value = node.IsList() ? Color::WHITE : Require(node, Color::Parse(node.Text()), "a colour such as \"#9c3bab\"");
    if (node.IsList()) ReadNumbers(node, 3, {&value.r, &value.g, &value.b, &value.a});
}

int ReadChoice(const DataNode& node, std::span<const char* const> names) {
    const auto match = std::find(names.begin(), names.end(), node.Text());
    if (match == names.end())
        node.Fail(fmt::format("expected one of {}, not '{}'", fmt::join(names, ", "), node.Text()));
    return static_cast<int>(match - names.begin());
}

}  // namespace skarvel
