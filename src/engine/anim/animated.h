#pragma once

namespace skarvel {

class Component;

/// A component that takes part in the animation phase of the frame, but only while it has something to do.
class Animated {
public:
    virtual ~Animated() = default;

    /// For the engine's loop.
    static void RunFrame();

protected:
    /// Has `Advance` called every frame, until it returns false or `self` is disabled.
    void Wake(Component& self);
    virtual bool Advance() = 0;

private:
    bool m_Awake = false;
};

}  // namespace skarvel
