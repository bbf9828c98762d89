#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Body;
class Bomb;
class Hinge;

/// A lamp on a hinge that every blast on screen knocks away. Swinging it full circle is an achievement.
class Jiggle : public Component {
public:
    static void Describe(Schema<Jiggle>& schema);

    void DoJiggle(Bomb* bomb);

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<Body> m_RigidBody;
    Ref<Hinge> m_Joint;
    bool cheevo = false;  ///< The achievement has been asked for.
};

}  // namespace skarvel
