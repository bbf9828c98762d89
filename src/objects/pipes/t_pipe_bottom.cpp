/*
 * Decides, when a head overlaps the lower mouth, whether the hero is arriving or entering. An
 * arrival plays the sound, darkens the mouth and returns control after a delay; an entry pulls the
 * hero in and broadcasts "AutoUp".
 */
#include "objects/pipes/t_pipe_bottom.h"

#include "core/bus/messenger.h"
#include "core/physics_layers.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"
#include "levels/flow/level_start.h"
#include "player/camera/follow_cam.h"
#include "player/player.h"

namespace skarvel {
namespace {

constexpr float LET_OUT_SECONDS = 0.35f;

void HandBackControl() {
    Messenger<>::Broadcast("ResetInput");
    const LevelStart& game = *LevelStart::Instance();
    // Follows the broadcast, so that input ends up off during a camera pan.
    if (game.CameraRig()->Panning()) game.Hero()->m_InputController->SetInput(false);
}

}  // namespace

void TPipeBottom::Describe(Schema<TPipeBottom>& schema) {
    DescribeShared(schema);
    schema.Field("m_LightOnSprite", &TPipeBottom::m_LightOnSprite).Field("dead", &TPipeBottom::dead);
}

void TPipeBottom::OnOverlapBegin(Collider& other) {
    if (other.GetLayer() != layers::HEAD) return;
    // A hero on the way down has come through the pipe and must not be sucked up again.
    if (Hero().m_GoingDown || Hero().m_PipeDown || dead) return LetOut();
    TakeIn(other.AttachedBody()->Owner());
    Messenger<>::Broadcast("AutoUp");
    TurnOnLight();
}

void TPipeBottom::LetOut() {
    RequestSound(sounds::PIPE_OUT);
    After(LET_OUT_SECONDS, HandBackControl).Scaled();
    TurnOffLight();
}

}  // namespace skarvel
