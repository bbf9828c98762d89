/*
 * Shows a hint in two timed steps after "FadeInTutorial" and takes it away on "FadeOutTutorial" or
 * while the camera pans. FadeIn starts two sequences: the first opens the bubble and starts the
 * pictures, the second reveals the hint. The hint's visibility then follows m_TutorialPhase, which
 * ShowHint and FadeOut set and OnFrame acts on. Both sequences are kept as members, so that a new
 * request, a fade-out or disabling the component can stop them before they fire.
 */
#include "frontend/tutorial/tutorial_bubble.h"

#include <algorithm>

#include "core/bus/messenger.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sounds.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_names.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/missing.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "player/camera/follow_cam.h"
#include "player/player.h"

namespace skarvel {
namespace {

const AnimatorState TUTORIAL_BUBBLE_APPEAR_ANIM{"tutorial_bubble_appear"};
const AnimatorState TUTORIAL_BUBBLE_CLOSE_ANIM{"tutorial_bubble_close"};
const AnimatorState TUTORIAL_MOBILE_BUTTON_ANIM{"tutorial_mobile_button"};
const AnimatorState TUTORIAL_MOBILE_BUTTON_FINGER_ANIM{"tutorial_mobile_button_finger"};
const AnimatorState TUTORIAL_MOBILE_MOVE_ANIM{"tutorial_mobile_move"};
const AnimatorState TUTORIAL_MOBILE_MOVE_FINGER_ANIM{"tutorial_mobile_move_finger"};
const AnimatorState TUTORIAL_SWITCH_KICK_ANIM{"tutorial_switch_kick"};

// Both delays count from the same request, so the hint follows 0.3 seconds after the bubble begins
// to open.
constexpr float BUBBLE_DELAY_SECONDS = 1;
constexpr float HINT_DELAY_SECONDS = 1.3f;

}  // namespace

void TutorialBubble::Describe(Schema<TutorialBubble>& schema) {
    schema.Needs<Animator>()
        .Field("m_TutorialRend", &TutorialBubble::m_TutorialRend)
        .Field("m_TutorialMobileRend", &TutorialBubble::m_TutorialMobileRend)
        .Field("m_TutorialBubble", &TutorialBubble::m_TutorialBubble)
        .Field("m_TutorialBubbleRend", &TutorialBubble::m_TutorialBubbleRend);
}

void TutorialBubble::OnCreate() {
    m_TutorialBubbleRend->SetEnabled(false);
    HideHint();
}

void TutorialBubble::OnEnable() {
    Listen<"FadeInTutorial">(this, &TutorialBubble::FadeIn);
    Listen<"FadeOutTutorial">(this, &TutorialBubble::FadeOut);
}

void TutorialBubble::OnFrame() {
    // Repeats on each frame of a pan, which also cancels a hint still waiting to appear. It stands
    // before the phase check so that the hint is hidden in this same frame.
    if (const FollowCam* camera = FollowCam::Main(); camera && camera->Panning()) FadeOut();

    // FADING_IN lasts until FadeOut is called, so the renderer and the alpha are set again on each
    // frame of it.
    if (m_TutorialPhase == TUTORIAL_PHASE::FADING_IN) {
        m_TutorialRend->SetEnabled(true);
        SetHintAlpha(1);
    } else if (m_TutorialPhase == TUTORIAL_PHASE::FADING_OUT) {
        SetHintAlpha(0);
        HideHint();
        // Fading out takes one pass. The phase also starts as FADING_OUT, so the first frame after
        // creation comes through here and leaves the hint hidden.
        m_TutorialPhase = TUTORIAL_PHASE::NONE;
    }
}

void TutorialBubble::FadeIn(TYPE type) {
    if (!IsNearestToHero()) return;
    // A hint that was asked for twice could otherwise no longer be called off.
    CancelAppearing();
    m_AppearSequence1 = NewSequence().Wait(BUBBLE_DELAY_SECONDS).Call([this, type] { OpenBubble(type); });
    m_AppearSequence2 = NewSequence().Wait(HINT_DELAY_SECONDS).Call([this, type] { ShowHint(type); });
}

// A room whose hints lie far apart has a bubble by each, and the one by the hero speaks.
bool TutorialBubble::IsNearestToHero() const {
    const Vec2 hero = Player::LastPosition();
    const float distance = Distance(Position(), hero);
    // The list includes this bubble, which passes because its distance is not less than itself.
    // Bubbles at exactly the same distance all count as nearest.
    return std::ranges::none_of(Scenes::FindAll<TutorialBubble>(), [&](const TutorialBubble* other) {
        return Distance(other->Position(), hero) < distance;
    });
}

Animator* TutorialBubble::BubbleAnimator() const {
    return Found(m_TutorialBubble->Get<Animator>(), *this, "an animator on its bubble");
}

void TutorialBubble::FadeOut() {
    CancelAppearing();
    // Closing starts at full size, so a bubble that is not open would flash up.
    Animator* bubble = BubbleAnimator();
    if (bubble && bubble->IsIn(TUTORIAL_BUBBLE_APPEAR_ANIM)) bubble->Play(TUTORIAL_BUBBLE_CLOSE_ANIM);
    m_TutorialPhase = TUTORIAL_PHASE::FADING_OUT;
}

void TutorialBubble::CancelAppearing() {
    m_AppearSequence1.Kill();
    m_AppearSequence2.Kill();
}

void TutorialBubble::OpenBubble(TYPE type) {
    // OnCreate switched this renderer off and nothing in this class does so again: after the first
    // opening, hiding the bubble is left to its closing animation.
    m_TutorialBubbleRend->SetEnabled(true);
    HideHint();
    if (Animator* bubble = BubbleAnimator()) bubble->Play(TUTORIAL_BUBBLE_APPEAR_ANIM);
    // The pictures are started while their renderers are still off; ShowHint switches them on
    // later.
    PlayHint(type);
    SoundManager::Instance()->PlaySound(sounds::PLUMKIN_SPEECH_BUBBLE);
}

// KICK has no finger animation, and NONE leaves both animators as they are. A bubble without
// m_TutorialMobileRend plays the picture alone.
void TutorialBubble::PlayHint(TYPE type) {
    Animator& picture = Part<Animator>();
    Animator* finger = m_TutorialMobileRend ? m_TutorialMobileRend->Get<Animator>() : nullptr;
    if (type == TYPE::MOVE) {
        picture.Play(TUTORIAL_MOBILE_MOVE_ANIM, 0);
        if (finger) finger->Play(TUTORIAL_MOBILE_MOVE_FINGER_ANIM, 0);
    } else if (type == TYPE::BUTTON) {
        picture.Play(TUTORIAL_MOBILE_BUTTON_ANIM, 0);
        if (finger) finger->Play(TUTORIAL_MOBILE_BUTTON_FINGER_ANIM, 0);
    } else if (type == TYPE::KICK) {
        picture.Play(TUTORIAL_SWITCH_KICK_ANIM, 0);
    }
}

void TutorialBubble::ShowHint(TYPE type) {
    // The finger shows for just the two types that PlayHint animates it for, so a KICK after a
    // MOVE does not keep the old finger.
    if (m_TutorialMobileRend) m_TutorialMobileRend->SetEnabled(type == TYPE::MOVE || type == TYPE::BUTTON);
    m_TutorialRend->SetEnabled(true);
    // Starts transparent; OnFrame raises the alpha to 1 in a single step, not gradually.
    SetHintAlpha(0);
    m_TutorialPhase = TUTORIAL_PHASE::FADING_IN;
}

void TutorialBubble::HideHint() {
    m_TutorialRend->SetEnabled(false);
    if (m_TutorialMobileRend) m_TutorialMobileRend->SetEnabled(false);
}

void TutorialBubble::SetHintAlpha(float alpha) {
    m_TutorialRend->color.a = alpha;
    if (m_TutorialMobileRend) m_TutorialMobileRend->color.a = alpha;
}

}  // namespace skarvel
