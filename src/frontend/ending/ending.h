#pragma once

#include "engine/anim/movie_clip.h"

namespace skarvel {

/// Awards what finishing the game earns, comes out of the last boss's whiteout into the closing movie, and goes on to
/// the credits. It sits beside the `ScreenEffect` that holds that whiteout.
class Ending : public Component {
public:
    static void Describe(Schema<Ending>& schema);

private:
    void OnCreate() override;

    float m_MainMenuTransitionTime = 0;  ///< Seconds from the movie's start to the credits.
    Ref<MovieClip> m_Clip;
};

}  // namespace skarvel
