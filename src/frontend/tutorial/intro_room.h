#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class MovieClip;
class SpriteRenderer;
class TimedEvent;

/// Plays the opening in a new game's first room, then hands the hero to the player and starts the music.
class IntroRoom : public Component {
public:
    static void Describe(Schema<IntroRoom>& schema);

    void Reset() { m_Started = false; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void PlayOpening();
    void SkipOpening();
    void FinishOpening();

    Ref<TimedEvent> m_EventSequencer;  ///< The sounds and tremors that go with the clip.
    Ref<MovieClip> m_IntroAnim;
    Ref<SpriteRenderer> m_Boxes;  ///< What the opening leaves lying about.
    bool m_Started = false;
};

}  // namespace skarvel
