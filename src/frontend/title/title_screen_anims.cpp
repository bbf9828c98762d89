/*
 * Keeps the title's clips repeating with random pauses between runs. `Schedule` waits, `Replay`
 * plays the clip with its sound, and the clip's end handler schedules it again. Leaving the top
 * screen starts the clips of the current list, and loading the game or the credits breaks the
 * cycle.
 */
#include "frontend/title/title_screen_anims.h"

#include <algorithm>

#include "core/bus/messenger.h"
#include "core/sound/sound_request.h"
#include "engine/base/random.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"

namespace skarvel {
namespace {

constexpr float LONGEST_PAUSE_SECONDS = 4;

}  // namespace

void TitleScreenAnims::TitleAnimation::Describe(Schema<TitleAnimation>& schema) {
    schema.Field("m_Clip", &TitleAnimation::m_Clip).Field("m_Sound", &TitleAnimation::m_Sound);
}

void TitleScreenAnims::Describe(Schema<TitleScreenAnims>& schema) {
    schema.Field("m_ClipsTop", &TitleScreenAnims::m_ClipsTop).Field("m_ClipsBottom", &TitleScreenAnims::m_ClipsBottom);
}

void TitleScreenAnims::OnEnable() {
    Listen<"LoadGame">(this, &TitleScreenAnims::InGameLoaded);
    Listen<"LoadCredits">(this, &TitleScreenAnims::InGameLoaded);
    Listen<"GoingToMainMenuFromTop">(this, &TitleScreenAnims::OnSlideDown);
}

void TitleScreenAnims::OnDestroy() {
    // The end handlers capture this object, so they are removed from both lists before it goes. A
    // clip may already be gone, hence the test.
    for (const auto* clips : {&m_ClipsTop, &m_ClipsBottom})
        for (const TitleAnimation& animation : *clips)
            if (animation.m_Clip) animation.m_Clip->OnEnd(*this, nullptr);
}

void TitleScreenAnims::OnSlideDown() {
    // Set before `CurrentClips` is asked for the list.
    m_IsDown = true;
    StartCurrentClips();
}

void TitleScreenAnims::InGameLoaded() {
    m_InGame = true;
    // Drops the waits that `Schedule` has tied to the owner. A clip still playing may schedule
    // itself once more, but `Replay` then stops at the flag.
    Tweens::Kill(Owner());
}

void TitleScreenAnims::StartCurrentClips() {
    for (const TitleAnimation& animation : CurrentClips()) {
        animation.m_Clip->OnEnd(*this, [this](MovieClip& ended) { Schedule(&ended); });
        Schedule(animation.m_Clip);
    }
}

void TitleScreenAnims::Schedule(Ref<MovieClip> clip) {
    // Each clip draws its own pause of 0 to 4 seconds, so they do not run in step.
    After(Random::Range(0, LONGEST_PAUSE_SECONDS), [this, clip] { Replay(clip); }).Target(Owner());
}

void TitleScreenAnims::Replay(Ref<MovieClip> clip) const {
    // The clip may have been destroyed during the pause, so the reference is tested again.
    if (m_InGame || !clip) return;
    const auto animation = std::ranges::find(CurrentClips(), clip, &TitleAnimation::m_Clip);
    // A clip that is not in the current list is not played again, and so drops out of the cycle.
    if (animation == CurrentClips().end()) return;

    if (const std::string& sound = animation->m_Sound; !sound.empty()) RequestSound(sound);
    // Rewound first, because a clip that has played through stands at its end.
    clip->GoTo(0);
    clip->Play();
}

}  // namespace skarvel
