#pragma once

#include <memory>
#include <string_view>

#include "engine/base/ref.h"

namespace skarvel {

class DataNode;

/// One property of an object, of its sprite renderer or of another component, as it changes during a clip.
class Track {
public:
    virtual ~Track() = default;

    /// Fails for a name that is no property.
    static std::unique_ptr<Track> Read(std::string_view property, const DataNode& keys);

    /// What this can be applied to at a path of the template being read.
    virtual Tracked& Resolve(const DataNode& path) const = 0;
    virtual float Seconds() const = 0;
    virtual void Apply(Tracked& target, float seconds) const = 0;
    /// A track that puts back what the target has now.
    virtual std::unique_ptr<Track> Capture(Tracked& target) const = 0;
    /// Whether a state that leaves this property alone shows it as it is rather than at rest: sprites, so that a
    /// state without frames holds the picture that came before it.
    virtual bool HoldsWhenLeft() const { return false; }
};

}  // namespace skarvel
