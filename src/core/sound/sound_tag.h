#pragma once

#include <string>

namespace skarvel {

class DataNode;

/// A field that names a sound effect, or is empty. Data that names one which does not exist fails as it is loaded.
struct SoundTag {
    std::string name;

    bool IsEmpty() const { return name.empty(); }
    operator const std::string&() const { return name; }
    operator std::string_view() const { return name; }
};

void ReadValue(const DataNode& node, SoundTag& tag);

}  // namespace skarvel
