#pragma once

#include "engine/scene/component.h"

namespace skarvel {

/// A swing that is added frame by frame, so that it goes around wherever the object was put. It reaches
/// `amplitude * multiplier / frequency` to either side.
class SineSwing : public Component {
public:
    template <class Subclass>
    static void Describe(Schema<Subclass>& schema) {
        schema.Field("amplitude", &SineSwing::amplitude)
            .Field("frequency", &SineSwing::frequency)
            .Field("multiplier", &SineSwing::multiplier);
    }

    float amplitude = 0;
    float frequency = 1;  ///< Radians a second.
    Vec2 multiplier;

protected:
    Vec2 ThisFramesSwing() const;
};

class SineMovement : public SineSwing {
public:
    static void Describe(Schema<SineMovement>& schema);

    Vec2 offset;  ///< A drift, in units a frame.

private:
    void OnFrame() override { Owner().SetLocalPosition(Owner().LocalPosition() + ThisFramesSwing() + offset); }
};

class SineScale : public SineSwing {
private:
    void OnFrame() override { Owner().SetLocalScale(Owner().LocalScale() + ThisFramesSwing()); }
};

}  // namespace skarvel
