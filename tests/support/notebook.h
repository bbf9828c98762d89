#pragma once

#include <string>

#include "engine/scene/component_type.h"
#include "engine/scene/schema.h"

namespace skarvel {

/// Shows which bound events fired, and in what order: bind `Notebook.Note x`.
class Notebook : public Component {
public:
    static void Describe(Schema<Notebook>& schema) { schema.MethodWith("Note", &Notebook::Note); }

    void Note(const std::string& text) { notes += text; }

    std::string notes;
};

inline const std::string& NotesOf(const Object& object) {
    return object.Get<Notebook>()->notes;
}

}  // namespace skarvel
