#pragma once

#include "engine/anim/movie_clip.h"
#include "levels/flow/level_start.h"
#include "levels/import/map_importer.h"
#include "objects/motion/over_time.h"
#include "player/camera/screen_effect.h"

namespace skarvel {

/// Plays the maker's logo, which a press cuts short, and goes on to the title.
class QuorvexIntro : public Component {
public:
    static void Describe(Schema<QuorvexIntro>& schema);

    void GoToTitle(MovieClip& ended);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void SkipToTestRoom() const;
    void PlaySequence();
    void Skip();

    Ref<MovieClip> m_PlumkinClip;  ///< Its end is the end of the intro.
    Ref<MovieClip> m_LightClip;
    Ref<MoveOverTime> m_Tiles;
    Ref<ScreenEffect> m_Fade;
    Ref<MapImporter> m_MapImporter;
    Ref<LevelStart> m_LevelStart;

    // Seconds from the end of the blackout.
    float m_PlumkinPlayTime = 0;
    float m_LightPlayTime = 0;
    float m_TilesPlayTime = 0;
    float m_SoundPlayTime = 0;
    float m_FadeDuration = 1;
    float m_BlackoutDuration = 2;

    bool m_Finished = false;
    bool m_Skippable = false;
};

}  // namespace skarvel
