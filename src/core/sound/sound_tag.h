#pragma once

#include <string>

#include "engine/data/code_names.h"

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

/// A sound effect that code names, declared once as a constant at namespace scope and checked as the game starts.
class SoundName : public CodeName {
public:
    explicit SoundName(const char* text);
};

/// A piece of music that code names, checked in the same way.
class MusicName : public CodeName {
public:
    explicit MusicName(const char* text);
};

/// The name of one clip of a sound effect, which is how a loop is let go of.
class SoundClipName : public CodeName {
public:
    explicit SoundClipName(const char* text);
};

}  // namespace skarvel
