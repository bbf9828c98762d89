#pragma once

#include <string>

#include "engine/scene/component.h"

namespace skarvel {

struct Anim;
class SpriteRenderer;

/// Flips a sprite renderer through the frames of a named `Anim`. An unknown name is logged and changes nothing.
class AnimUpdater : public Component {
public:
    static void Describe(Schema<AnimUpdater>& schema);

    void Play(std::string_view name);
    /// Starts the current animation again.
    void Play();
    void PlayNoReset(std::string_view name);
    // Code names an animation through an `AnimName` constant, never as text.
    void Play(const char* name) = delete;
    void PlayNoReset(const char* name) = delete;
    /// Shows the first frame and stays there.
    void Stop();

    Ref<SpriteRenderer> spriteRenderer;  ///< The own object's, unless set.
    std::string animName;
    float speed = 1;  ///< Negative plays backwards.
    bool looped = true;
    bool playing = true;
    float frame = 0;

private:
    void OnCreate() override;
    void OnFirstFrame() override { Select(animName); }
    void OnFrame() override;

    bool Select(std::string_view name);
    void ReachEnd();
    void Show() const;

    const Anim* anim = nullptr;
    float frameTotal = 0;
};

}  // namespace skarvel
