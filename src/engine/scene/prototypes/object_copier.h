#pragma once

#include <string>

namespace skarvel {

class Component;
class Object;

/// A copy of the object's tree, left on the shelf: not yet active, and with the references inside it pointing at
/// the copy's own parts.
Object& CopyToShelf(const Object& original);
/// The same, under another name.
Object& CopyToShelf(const Object& original, std::string name);

/// Copies the switch and the fields that data may set between two components of one class.
void CopySettings(const Component& from, Component& to);

}  // namespace skarvel
