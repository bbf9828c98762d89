#pragma once

#include <vector>

#include "core/sound/sound_tag.h"
#include "engine/anim/movie_clip.h"

namespace skarvel {

/// Keeps the title's scenery alive: each clip of the screen in view plays again after a random pause.
class TitleScreenAnims : public Component {
public:
    struct TitleAnimation {
        static void Describe(Schema<TitleAnimation>& schema);

        Ref<MovieClip> m_Clip;
        SoundTag m_Sound;  ///< May be empty.
    };

    static void Describe(Schema<TitleScreenAnims>& schema);

private:
    void OnCreate() override { StartCurrentClips(); }
    void OnEnable() override;
    void OnDestroy() override;

    void OnSlideDown();
    void InGameLoaded();

    const std::vector<TitleAnimation>& CurrentClips() const { return m_IsDown ? m_ClipsBottom : m_ClipsTop; }
    void StartCurrentClips();
    void Schedule(Ref<MovieClip> clip);
    void Replay(Ref<MovieClip> clip) const;

    std::vector<TitleAnimation> m_ClipsTop;
    std::vector<TitleAnimation> m_ClipsBottom;
    bool m_IsDown = false;  ///< The main menu is shown.
    bool m_InGame = false;  ///< The title is being left.
};

}  // namespace skarvel
