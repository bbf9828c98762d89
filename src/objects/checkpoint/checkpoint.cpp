/*
 * Runs the checkpoint idol's side of its room. On its first frame it registers itself and its two
 * teleporters with the room; after that, messages drive it. `ResetCheckpoint` brings text, lights,
 * price, animations and sound to their starting state and reveals the surroundings, which stay
 * hidden from creation until then. Delayed steps go through `IdolSequence`, so that `EndSequences`
 * can stop them together.
 */
#include "objects/checkpoint/checkpoint.h"

#include "core/bus/messenger.h"
#include "core/physics_layers.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "core/spawning/spawn_once.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/base/strings.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/tween/tweens.h"
#include "frontend/banner/checkpoint_text.h"
#include "frontend/localisation/localization_manager.h"
#include "frontend/localisation/text_keys.h"
#include "levels/flow/level_start.h"
#include "objects/checkpoint/checkpoint_room.h"
#include "objects/checkpoint/teleporter.h"

namespace skarvel {
namespace {

const AnimatorState CLOSE_EMPTY_ANIM{"Base Layer.CloseEmpty"};
const AnimatorState HEART_IDLE_ANIM{"Base Layer.HeartIdle"};
// The old music fades for 0.75 seconds and the change comes at 1.2, which leaves 0.45 seconds
// between them. The wait must stay longer than the fade, or the music would be cut off while still
// audible.
constexpr float MUSIC_OUT_SECONDS = 0.75f;
constexpr float MUSIC_CHANGE_SECONDS = 1.2f;
constexpr float MUSIC_IN_SECONDS = 1;

}  // namespace

void Checkpoint::Describe(Schema<Checkpoint>& schema) {
    schema.Field("m_INTeleporter", &Checkpoint::m_INTeleporter)
        .Field("m_OUTTeleporter", &Checkpoint::m_OUTTeleporter)
        .Field("m_InTeleporterAnim", &Checkpoint::m_InTeleporterAnim)
        .Field("m_Text", &Checkpoint::m_Text)
        .Field("m_CostUI", &Checkpoint::m_CostUI)
        .Field("m_BombTweenTarget", &Checkpoint::m_BombTweenTarget)
        .Field("m_HeartBreakOffset", &Checkpoint::m_HeartBreakOffset)
        .Field("m_BombSuckUpAnim", &Checkpoint::m_BombSuckUpAnim)
        .Field("m_CentralHeart", &Checkpoint::m_CentralHeart)
        .Field("m_DrawParticles", &Checkpoint::m_DrawParticles)
        .Field("m_ImpactSystems", &Checkpoint::m_ImpactSystems)
        .Field("m_LitOverlayL", &Checkpoint::m_LitOverlayL)
        .Field("m_LitOverlayR", &Checkpoint::m_LitOverlayR)
        .Field("m_LitOverlayLRenderer", &Checkpoint::m_LitOverlayLRenderer)
        .Field("m_LitOverlayRRenderer", &Checkpoint::m_LitOverlayRRenderer)
        .Field("m_DimOverlayL", &Checkpoint::m_DimOverlayL)
        .Field("m_DimOverlayR", &Checkpoint::m_DimOverlayR)
        .Field("m_TrailSpawner", &Checkpoint::m_TrailSpawner)
        .Field("m_GemTrailPrefab", &Checkpoint::m_GemTrailPrefab)
        .Field("m_HeartTrailPrefab", &Checkpoint::m_HeartTrailPrefab)
        .Field("m_EnvironmentObj", &Checkpoint::m_EnvironmentObj);
}

void Checkpoint::OnCreate() {
    m_EnvironmentObj->SetActive(false);
}

void Checkpoint::OnEnable() {
    Listen<"ResetCheckpoint">(this, &Checkpoint::ResetCheckpoint);
    Listen<"UpgradeSuccessful">(this, &Checkpoint::UpgradeSuccessful);
    Listen<"UpgradeUnsuccessful">(this, &Checkpoint::CancelUnlock);
    // Returning to the main menu ends waiting sequences; otherwise a pending music change would
    // still run there.
    Listen<"MainMenuLoaded">(this, &Checkpoint::EndSequences);
}

void Checkpoint::OnFirstFrame() {
    // The room is optional: without one above it, the idol skips the registration and still sets
    // up its messages.
    if (const Ref<CheckpointRoom> room = Owner().GetAtOrAbove<CheckpointRoom>()) {
        room->m_CheckpointIdol = this;
        room->m_FromWorld = m_INTeleporter;
        room->m_ToWorld = m_OUTTeleporter;
    }
    m_RewardMsgTotal = LocalizationManager::GetMultiKeyTotal(text_keys::REWARD);
    m_RejectMsgTotal = LocalizationManager::GetMultiKeyTotal(text_keys::REJECT);
}

void Checkpoint::OnOverlapBegin(Collider& other) {
    // Other layers are ignored, so `m_PlayerOver` follows the player's colliders alone.
    if (other.GetLayer() == layers::PLAYER) m_PlayerOver = true;
}

void Checkpoint::OnOverlapEnd(Collider& other) {
    if (other.GetLayer() == layers::PLAYER) m_PlayerOver = false;
}

// The cost comes with the message and is only displayed here. `m_Active` is cleared along with the
// lights, so a checkpoint used before starts over as an unused one.
void Checkpoint::ResetCheckpoint(int cost) {
    StartLevelMsg();
    SetLit(false);
    m_Active = false;
    m_CostUI->text = std::to_string(cost);
    m_InTeleporterAnim->Play(CLOSE_EMPTY_ANIM);
    m_CentralHeart->Play(HEART_IDLE_ANIM);
    RequestSound(sounds::IDOL_NORMAL);
    PlayRoomMusic();
    m_EnvironmentObj->SetActive(true);
}

void Checkpoint::StartLevelMsg() {
    // The group's id in lower case serves as the text key.
    const std::string text =
        LocalizationManager::GetLocalizedValue(LowerCase(LevelStart::Instance()->m_CurrentGroupID));
    // A group without a text of its own hides the message instead of showing the placeholder for
    // missing text.
    if (text == LocalizationManager::MISSING_TEXT_STRING) return m_Text->Hide();
    Say(text);
}

void Checkpoint::Say(const std::string& text) {
    // Fetched for each message and set before the text, so a change of language takes effect with
    // the next message.
    m_Text->SetFont(LocalizationManager::GetLocalizedFontAsset());
    m_Text->NewMsg(text);
}

// The particles run opposite to everything else: with `lit` false they are on, while both flames
// are disabled with alpha 0 and the eyes are disabled too.
void Checkpoint::SetLit(bool lit) {
    m_DrawParticles->SetEnabled(!lit);
    for (const auto& flame : {m_LitOverlayL, m_LitOverlayR}) flame->SetEnabled(lit);
    for (const auto& flame : {m_LitOverlayLRenderer, m_LitOverlayRRenderer}) flame->color.a = lit ? 1 : 0;
    for (const auto& eye : {m_DimOverlayL, m_DimOverlayR}) eye->SetEnabled(lit);
}

void Checkpoint::PlayRoomMusic() {
    SoundManager::Instance()->TweenAllMusic(0, MUSIC_OUT_SECONDS, false);
    // The call runs 1.2 seconds later and captures nothing, so it looks the sound manager up at
    // that time.
    IdolSequence().Wait(MUSIC_CHANGE_SECONDS).Call([] {
        SoundManager& sound = *SoundManager::Instance();
        // Has to precede `PlayMusic`, or it would wipe the theme just started; the volume then
        // rises to 1 over a second.
        sound.WipeChannels();
        sound.PlayMusic(music::MAIN_MENU, SoundManager::THEME_CHANNEL, 0);
        sound.TweenMusicVolume(SoundManager::THEME_CHANNEL, 1, MUSIC_IN_SECONDS, false);
    });
}

Tween Checkpoint::IdolSequence() {
    // The target is what `Tweens::Kill` matches in `EndSequences`; a sequence made without it
    // would not be stopped there.
    return NewSequence().Target(*this);
}

void Checkpoint::EndSequences() {
    Tweens::Kill(*this);
}

}  // namespace skarvel
