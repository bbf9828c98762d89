#pragma once

#include <optional>
#include <vector>

#include "core/sound/sound_tag.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skarvel {

class Bomb;

/// A chain that hangs from its object, or with a gap a garland tied at both ends. The hero and blasts swing it, and it
/// sleeps while neither is near. Velocities are units a physics step.
class LinkedChain : public Component {
public:
    struct Section {
        Vec2 velocity;
    };

    static void Describe(Schema<LinkedChain>& schema);

    /// Makes the sections, as siblings of this object.
    void createLinks();
    /// Hangs them straight down.
    void initLinks();
    void SetupTarget();
    void BombExploded(Bomb* bomb);

private:
    static constexpr int m_GoToSleepDelay = 270;  ///< Steps.

    void OnCreate() override { createLinks(); }
    void OnEnable() override;
    void OnStep() override;

    bool IsAwake();
    void Simulate();
    bool IsTouched(size_t section) const;
    Vec2 PushByHero(size_t section);
    void PushByBlast(size_t section);
    /// Gives the section's new velocity.
    Vec2 MoveSection(size_t section, Vec2 velocity);
    Vec2 PullBack(Vec2 link, float restLength) const;
    Vec2 PlaceOf(size_t section) const { return sections_go[section]->Position(); }

    std::vector<Template> m_Roots;
    std::vector<Template> m_Transitions;
    std::vector<Template> m_Secondaries;
    std::vector<Template> m_Tails;
    int m_Length = 4;
    float SECTION_LENGTH = 0;
    float GAP = 0;  ///< How far to the right its other end is tied; 0 lets it hang free.
    float SLACK = 1;
    float GRAVITY = 0.25f;
    float m_RopeDampening = 0.94f;
    float m_CharacterDampening = 1;
    float m_PropagationValue = 0;
    float m_PropagationOffset = 0;
    SoundTag m_CollideNoise;
    bool checkCollisions = false;

    std::vector<Ref<Object>> sections_go;  ///< From the top down.
    std::vector<Section> sections;
    Ref<Object> m_Target;
    std::optional<Vec2> m_Explosion;  ///< Where a bomb went off since the last step.
    int collideTimer = 0;
    int m_NoCollisionTimer = 0;
};

}  // namespace skarvel
