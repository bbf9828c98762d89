/*
 * Plays the ending as one timed sequence set up on creation. Achievements are settled first, then
 * the whiteout starts to clear while the sequence brings in the sound, the movie and, after the
 * movie's set time, a "LoadCredits" message.
 */
#include "frontend/ending/ending.h"

#include "core/achievements/achievements.h"
#include "core/bus/messenger.h"
#include "core/save/preference_keys.h"
#include "core/save/save_manager.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "player/camera/screen_effect.h"

namespace skarvel {
namespace {

constexpr float REVEAL_SECONDS = 2;
constexpr float MUSIC_START_SECONDS = 0.5f;
constexpr float MOVIE_START_SECONDS = 1.5f;

void AwardAchievements() {
    Achievements::Unlock("FINISH_GAME");
    // Asks for a saved count of exactly 1; any other value earns just the first achievement.
    if (SaveManager::GetInt(prefs::ELIXIR_BOTTLES) == 1) Achievements::Unlock("FINISH_GAME_WITHOUT_UPGRADE");
    LevelStart::Instance()->CheckForAllGems();
}

void GoToCredits() {
    Log::Info("Going to credits");
    Messenger<>::Broadcast("LoadCredits");
}

}  // namespace

void Ending::Describe(Schema<Ending>& schema) {
    schema.Needs<ScreenEffect>()
        .Field("m_MainMenuTransitionTime", &Ending::m_MainMenuTransitionTime)
        .Field("m_Clip", &Ending::m_Clip);
}

void Ending::OnCreate() {
    AwardAchievements();
    // Takes 2 seconds while the movie starts at 1.5, so its first half second shows through the
    // last of the whiteout.
    Part<ScreenEffect>().SlideAttributeTo0(REVEAL_SECONDS);
    SoundManager::Instance()->CancelSoundFade();
    NewSequence()
        .CallAt(MUSIC_START_SECONDS, [] { RequestSound(sounds::ENDING); })
        .CallAt(MOVIE_START_SECONDS, [this] { m_Clip->Play(); })
        .CallAt(MOVIE_START_SECONDS + m_MainMenuTransitionTime, GoToCredits);
}

}  // namespace skarvel
