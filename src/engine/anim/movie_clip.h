#pragma once

#include <functional>

#include "engine/anim/animated.h"
#include "engine/render/renderer.h"

namespace skarvel {

struct Movie;

/// Plays and draws a movie at its object's place (see `docs/animation.md`).
class MovieClip : public Renderer, private Animated {
public:
    static void Describe(Schema<MovieClip>& schema);

    /// Goes on from the current frame, or starts again when at the end.
    void Play();
    void Pause() { m_Playing = false; }
    /// Pauses at the first frame.
    void Stop();
    void GoTo(int frame);
    /// `handler` is called whenever the clip plays to its end, for as long as `owner` lives. It replaces any other.
    void OnEnd(const Component& owner, std::function<void(MovieClip&)> handler);

    bool IsLoaded() const { return m_Movie != nullptr; }
    bool IsPlaying() const { return m_Playing; }
    int FrameCount() const;
    int CurrentFrame() const;

    bool loop = false;
    bool unscaled = false;  ///< Plays on while the game is paused.

private:
    void OnCreate() override;
    void OnEnable() override;
    bool Advance() override;
    Rect Bounds() const override;
    void Draw(QuadBatch& batch) const override;

    const Movie* m_Movie = nullptr;
    bool m_PlayOnStart = false;
    bool m_Playing = false;
    bool m_AtEnd = false;
    double m_Frame = 0;
    Ref<const Component> m_EndOwner;
    std::function<void(MovieClip&)> m_EndHandler;
};

}  // namespace skarvel
