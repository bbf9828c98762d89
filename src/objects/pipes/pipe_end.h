#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skarvel {

class ConstantMovement;
class Player;
class SpriteRenderer;

/// What the two mouths of a transport pipe share. The one that takes the hero in lights up and sends a bulge along
/// the pipe; the hero travels by itself, and the other mouth lets it out.
class PipeEnd : public Component {
public:
    void Reset() { TurnOffLight(); }
    void TurnOffLight();

protected:
    template <class Subclass>
    static void DescribeShared(Schema<Subclass>& schema) {
        schema.template Needs<SpriteRenderer>()
            .Field("m_TransportAlignment", &PipeEnd::m_TransportAlignment)
            .Field("m_PipeBulgePrefab", &PipeEnd::m_PipeBulgePrefab)
            .Method("Reset", &PipeEnd::Reset);
    }

    static Player& Hero();
    Vec2 SnapPoint() const { return Position() + m_TransportAlignment; }
    /// Pulls a traveller to the snap point.
    Tween TakeIn(Object& traveller) const;
    void LightUp(Sprite lit, Vec2 bulgeDirection);

private:
    void OnCreate() override;
    void OnEnable() override;

    void Show(Sprite sprite, bool bulging);
    /// What moves the bulge along, which its template may lack.
    ConstantMovement* Bulge() const;

    Vec2 m_TransportAlignment;
    Template m_PipeBulgePrefab;
    Sprite m_DefaultSprite;
    Ref<Object> m_PipeBulgeObject;
};

}  // namespace skarvel
