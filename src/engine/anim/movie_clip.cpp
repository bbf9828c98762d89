/*
 * Plays a movie on its object: Advance moves a fractional frame on and Draw poses every layer at
 * that frame. Play, Stop and GoTo only change this state, and Play wakes the component again after
 * Advance has returned false.
 */
#include "engine/anim/movie_clip.h"

#include "engine/anim/movie.h"
#include "engine/base/clock.h"
#include "engine/render/quad_batch.h"
#include "engine/scene/schema.h"

namespace skarvel {

void MovieClip::Describe(Schema<MovieClip>& schema) {
    Renderer::Describe(schema);
    schema.Field("movie", &MovieClip::m_Movie).Field("playOnStart", &MovieClip::m_PlayOnStart);
    schema.Field("loop", &MovieClip::loop).Field("unscaled", &MovieClip::unscaled);
    schema.Method("Play", &MovieClip::Play).Method("Pause", &MovieClip::Pause).Method("Stop", &MovieClip::Stop);
}

// Starts over only after the end was reached; after a Pause or a GoTo it goes on from the current
// frame.
void MovieClip::Play() {
    if (m_AtEnd) GoTo(0);
    m_Playing = IsLoaded();
    Wake(*this);
}

void MovieClip::Stop() {
    Pause();
    GoTo(0);
}

// The inner max keeps the upper bound at 0 when there is no movie. Clearing `m_AtEnd` makes a
// later Play start from this frame instead of from 0.
void MovieClip::GoTo(int frame) {
    m_Frame = Clamp(frame, 0, std::max(FrameCount() - 1, 0));
    m_AtEnd = false;
}

void MovieClip::OnEnd(const Component& owner, std::function<void(MovieClip&)> handler) {
    m_EndOwner = &owner;
    m_EndHandler = std::move(handler);
}

int MovieClip::FrameCount() const {
    return m_Movie ? m_Movie->frameCount : 0;
}

int MovieClip::CurrentFrame() const {
    return static_cast<int>(m_Frame);
}

void MovieClip::OnCreate() {
    if (m_PlayOnStart) Play();
}

void MovieClip::OnEnable() {
    Renderer::OnEnable();
    Wake(*this);
}

bool MovieClip::Advance() {
    if (!m_Playing) return false;
    const double next =
        m_Frame + (unscaled ? Clock::FRAME_SECONDS : Clock::Delta()) * static_cast<double>(m_Movie->fps);
    if (next < FrameCount() || loop) {
        // The remainder is kept, so a loop does not lose time: in a movie of 100 frames, 100.5
        // becomes 0.5.
        m_Frame = std::fmod(next, FrameCount());
        return true;
    }
    // Both flags are set before the handler runs, so that it can call Play to start again from
    // frame 0; the return value then reports that the clip is playing. `m_Frame` is left where it
    // was, which keeps the end of the movie in view.
    m_Playing = false;
    m_AtEnd = true;
    // A copy, because the handler may replace itself.
    if (const auto handler = m_EndHandler; handler && m_EndOwner) handler(*this);
    return m_Playing;
}

Rect MovieClip::Bounds() const {
    // A movie's layers roam, and there are never more than a few movies about.
    constexpr float REACH_UNITS = 2048;
    return Rect::Around(Position(), Vec2::ONE * REACH_UNITS);
}

void MovieClip::Draw(QuadBatch& batch) const {
    if (!m_Movie) return;
    for (const Movie::Layer& layer : m_Movie->layers) {
        // The frame goes in with its fraction, so blended keys move smoothly even when the game
        // draws more often than the movie's rate.
        const Movie::Pose pose = m_Movie->PoseOf(layer, static_cast<float>(m_Frame));
        if (pose.sprite && pose.color.a > 0)
            batch.Add(pose.sprite, Owner().World().Apply(pose.transform), pose.color * color);
    }
}

}  // namespace skarvel
