#pragma once

#include <span>
#include <vector>

#include "engine/anim/animated.h"
#include "engine/anim/flipbook.h"
#include "engine/anim/keys.h"
#include "engine/render/renderer.h"

namespace skarvel {

struct Particle {
    Vec2 position;  ///< In the world, or from the emitter when the system is `local`.
    Vec2 velocity;
    float rotation = 0;  ///< Degrees.
    float spin = 0;      ///< Degrees a second.
    float ageSeconds = 0;
    float lifeSeconds = 0;
    int frame = 0;  ///< Only with `randomFrame`.
};

/// A value drawn anew for each particle. Data writes `[min, max]` or one number.
struct Spread {
    float min = 0;
    float max = 0;
};
void ReadValue(const DataNode& node, Spread& spread);

/// Emits, moves and draws small sprites (see `docs/animation.md`). Far from the view it emits nothing.
class ParticleSystem : public Renderer, private Animated {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    // These two also reach the systems on the object's children.
    /// Throws the burst and starts the duration again.
    void Play();
    /// Those already out live on.
    void Stop();

    /// While off, a playing system emits nothing.
    void SetEmission(bool on) { m_EmissionOn = on; }
    bool IsEmissionOn() const { return m_EmissionOn; }
    bool IsPlaying() const { return m_Playing; }
    /// The live particles, which may be changed in place.
    std::span<Particle> Particles() { return m_Particles; }
    /// What the particles' positions count from.
    Vec2 Origin() const { return m_Local ? Position() : Vec2::ZERO; }

private:
    void OnEnable() override;
    void OnDisable() override;
    bool Advance() override;
    Rect Bounds() const override;
    void Draw(QuadBatch& batch) const override;

    void PlayAlone();
    void Simulate(float seconds);
    void Emit(int count);
    bool IsNearView() const;

    FrameList m_Frames;
    bool m_RandomFrame = false;
    float m_Rate = 0;
    int m_Burst = 0;
    float m_DurationSeconds = 0;
    bool m_PlayOnEnable = false;
    bool m_Prewarm = false;
    bool m_Local = false;
    bool m_EmissionOn = true;
    Spread m_Life{1, 1};
    Spread m_Speed;
    Spread m_Angle{0, 360};
    Spread m_Spin;
    Vec2 m_Area;
    float m_Radius = 0;
    Vec2 m_Gravity;
    float m_Drag = 0;
    Curve m_Size{1};
    Curve m_Opacity{1};
    Keys<Color> m_Tint{Color::WHITE};

    std::vector<Particle> m_Particles;
    bool m_Playing = false;
    float m_PlayedSeconds = 0;
    float m_Owed = 0;  ///< The fraction of a particle that the rate has not yet given.
};

}  // namespace skarvel
