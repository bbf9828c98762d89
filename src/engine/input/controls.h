#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace skarvel {

class DataNode;

/// A key by its place on the keyboard, whatever the layout prints on it. The values are USB usage numbers;
/// the keys that code asks for have enumerators, and `KeyNamed` reaches all the others.
enum class Key : uint16_t { NONE = 0, B = 5, P = 19, ENTER = 40, ESCAPE = 41, SPACE = 44, RIGHT = 79, LEFT, DOWN, UP };
inline constexpr size_t KEY_COUNT = 512;

/// Face buttons go by compass point, since makers disagree about the letters.
enum class PadButton : uint8_t {
    SOUTH,
    EAST,
    WEST,
    NORTH,
    BACK,
    GUIDE,
    START,
    LEFT_STICK,
    RIGHT_STICK,
    LEFT_SHOULDER,
    RIGHT_SHOULDER,
    DPAD_UP,
    DPAD_DOWN,
    DPAD_LEFT,
    DPAD_RIGHT
};
inline constexpr size_t PAD_BUTTON_COUNT = 15;

/// From -1 to 1; right and up are positive.
enum class PadAxis : uint8_t { LEFT_X, LEFT_Y, RIGHT_X, RIGHT_Y };
inline constexpr size_t PAD_AXIS_COUNT = 4;

/// "A", "7", "Space", "Return", "Left", "F1", "Keypad Enter", ...
std::optional<Key> KeyNamed(std::string_view name);
void ReadValue(const DataNode& node, Key& key);

constexpr auto EnumNames(PadButton) {
    return std::array{"south",          "east",    "west",       "north",       "back",
                      "guide",          "start",   "left_stick", "right_stick", "left_shoulder",
                      "right_shoulder", "dpad_up", "dpad_down",  "dpad_left",   "dpad_right"};
}

constexpr auto EnumNames(PadAxis) {
    return std::array{"left_x", "left_y", "right_x", "right_y"};
}

}  // namespace skarvel
