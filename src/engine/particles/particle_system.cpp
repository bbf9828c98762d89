/*
 * Runs a particle effect from its start to the death of its last particle. `PlayAlone` resets the
 * time and wakes the system; each `Advance` then emits what is due, moves and ages the particles,
 * and returns whether anything is left to do. `Draw` and `Bounds` only read the result. Positions
 * are stored relative to `Origin`, so each place that needs a world position adds it back.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/clock.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/quad_batch.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

constexpr size_t MAX_PARTICLES = 1000;
/// Wide enough for a room's particles to be under way when the camera pans to it.
constexpr float WAKE_MARGIN_UNITS = 200;
// Bounds are gathered from particle centres, so this leaves room for the sprites around them.
constexpr float SPRITE_MARGIN_UNITS = 32;

struct ParticleStream : RandomStream {};

float Roll(Spread spread) {
    return PerRun<ParticleStream>().Range(spread.min, spread.max);
}

}  // namespace

void ReadValue(const DataNode& node, Spread& spread) {
    // A single number serves as both ends: 4 becomes 4 to 4.
    const Vec2 ends = node.IsText() ? Vec2::ONE * node.As<float>() : node.As<Vec2>();
    spread = {ends.x, ends.y};
}

void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    using Self = ParticleSystem;
    Renderer::Describe(schema);
    schema.Field("frames", &Self::m_Frames).Field("randomFrame", &Self::m_RandomFrame);
    schema.Field("rate", &Self::m_Rate).Field("burst", &Self::m_Burst).Field("duration", &Self::m_DurationSeconds);
    schema.Field("playOnEnable", &Self::m_PlayOnEnable).Field("prewarm", &Self::m_Prewarm);
    schema.Field("local", &Self::m_Local).Field("emission", &Self::m_EmissionOn);
    schema.Field("life", &Self::m_Life).Field("speed", &Self::m_Speed).Field("angle", &Self::m_Angle);
    schema.Field("spin", &Self::m_Spin).Field("area", &Self::m_Area).Field("radius", &Self::m_Radius);
    schema.Field("gravity", &Self::m_Gravity).Field("drag", &Self::m_Drag);
    schema.Field("size", &Self::m_Size).Field("alpha", &Self::m_Opacity).Field("tint", &Self::m_Tint);
    schema.Method("Play", &Self::Play).Method("Stop", &Self::Stop).MethodWith("SetEmission", &Self::SetEmission);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Owner().GetAllAtOrBelow<ParticleSystem>()) system->PlayAlone();
}

void ParticleSystem::Stop() {
    // Only emission ends; `Advance` goes on until the remaining particles have died.
    for (ParticleSystem* system : Owner().GetAllAtOrBelow<ParticleSystem>()) system->m_Playing = false;
}

void ParticleSystem::PlayAlone() {
    if (!IsRunning()) return;
    m_Playing = true;
    // Zero also tells `Advance` that the burst is still to come.
    m_PlayedSeconds = 0;
    Wake(*this);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (m_PlayOnEnable) PlayAlone();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_Playing = false;
    m_Particles.clear();
}

bool ParticleSystem::Advance() {
    // While the clock stands still nothing changes, but the system stays awake. This also keeps
    // the division by the delta below from meeting zero.
    if (Clock::Delta() == 0) return true;
    const bool isDue = m_Playing && m_EmissionOn && IsNearView();
    // The burst waits for this moment, since an effect is often played first and put in place afterwards.
    if (isDue && m_PlayedSeconds == 0) Emit(m_Burst);

    // Warming up suits a steady stream, one whose rate keeps more than one particle alive: 10 a
    // second living at least 0.5 seconds gives 5. Existing particles rule it out, as they would be
    // aged along with the new ones.
    const bool warmsUp = isDue && m_Prewarm && m_Particles.empty() && m_Rate * m_Life.min > 1;
    // The loop runs once in an ordinary frame. With a longest life of 2 seconds and a delta of
    // 1/64, warming up adds 128 passes before that one.
    for (int frames = warmsUp ? static_cast<int>(m_Life.max / Clock::Delta()) : 0; frames >= 0; --frames) {
        if (isDue) m_Owed += m_Rate * Clock::Delta();
        Emit(static_cast<int>(m_Owed));
        // Keeps the fraction for later frames. A rate of 30 at 1/64 second owes about 0.47 a
        // frame, so the third frame reaches 1.41, emits one and keeps 0.41.
        m_Owed -= std::floor(m_Owed);
        Simulate(Clock::Delta());
    }

    m_PlayedSeconds += Clock::Delta();
    // Without a rate there is only the burst, so playing ends after the first step. A duration of
    // 0 sets no limit.
    if (m_Rate == 0 || (m_DurationSeconds > 0 && m_PlayedSeconds >= m_DurationSeconds)) m_Playing = false;
    return m_Playing || !m_Particles.empty();
}

bool ParticleSystem::IsNearView() const {
    const Camera* camera = Camera::Main();
    // Without a camera the system counts as near and emits.
    return !camera || camera->ViewBounds().Grown(WAKE_MARGIN_UNITS).Overlaps(Rect::Around(Position(), m_Area));
}

void ParticleSystem::Simulate(float seconds) {
    // Held at 0, since a strong drag over a long step would otherwise turn the velocity around.
    const float keptSpeed = std::max(1 - m_Drag * seconds, 0.0f);
    for (Particle& particle : m_Particles) {
        particle.ageSeconds += seconds;
        particle.velocity = (particle.velocity + m_Gravity * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.ageSeconds >= particle.lifeSeconds; });
}

void ParticleSystem::Emit(int count) {
    const Transform& emitter = Owner().World();
    // At the limit the rest of the count is dropped, not saved for later.
    for (; count > 0 && m_Particles.size() < MAX_PARTICLES; --count) {
        const Vec2 heading = Vec2::RIGHT.Rotated(Roll(m_Angle));
        // The rolls of half a unit either way centre the area on the emitter; the radius then
        // pushes the start outwards along the heading.
        const Vec2 offset = m_Area * Vec2{Roll({-0.5f, 0.5f}), Roll({-0.5f, 0.5f})} + heading * m_Radius;
        Particle& particle = m_Particles.emplace_back();
        particle.position = emitter.Apply(offset) - Origin();
        // Subtracting the emitter's position leaves the heading as its transform turns it, and
        // normalizing keeps scale out of the speed.
        particle.velocity = (emitter.Apply(heading) - emitter.position).Normalized() * Roll(m_Speed);
        particle.spin = Roll(m_Spin);
        particle.lifeSeconds = Roll(m_Life);
        particle.frame = PerRun<ParticleStream>().Int(0, static_cast<int>(m_Frames.size()));
    }
}

Rect ParticleSystem::Bounds() const {
    // Starts at the emitter, so the box is valid with no particles out.
    Rect bounds{Position(), Position()};
    for (const Particle& particle : m_Particles) bounds = Including(bounds, Origin() + particle.position);
    return bounds.Grown(SPRITE_MARGIN_UNITS);
}

void ParticleSystem::Draw(QuadBatch& batch) const {
    if (m_Frames.empty()) return;
    for (const Particle& particle : m_Particles) {
        const float age = particle.ageSeconds / particle.lifeSeconds;
        const auto frameByAge = static_cast<size_t>(age * static_cast<float>(m_Frames.size()));
        // With 4 frames an age of 0.6 gives 2.4 and so frame 2; the minimum keeps an age of 1 on
        // the last frame.
        const Sprite sprite = m_Frames[m_RandomFrame ? particle.frame : std::min(frameByAge, m_Frames.size() - 1)];
        const Transform place{Origin() + particle.position, 0, particle.rotation, Vec2::ONE * m_Size.At(age)};
        batch.Add(sprite, place, m_Tint.At(age) * color.WithAlpha(color.a * m_Opacity.At(age)));
    }
}

}  // namespace skarvel
