/*
 * Registers the components that build the objects of a level, such as doors, chests, switches,
 * platforms and pipes, and the general ones for motion, looks, animation and timing. It is the
 * longest of the seven lists: 45 object headers supply 59 classes. Several headers are named after
 * a theme and not after a class, so a header without an Add of the same name can still be needed.
 * The Adds follow their own grouping, not the order of the includes, so search by class name
 * before adding one, to avoid listing it twice.
 */
#include "app/components/game_components.h"
#include "engine/scene/component_type.h"
#include "objects/animation/anim_updater.h"
#include "objects/animation/animator_aids.h"
#include "objects/animation/movie_clip_events.h"
#include "objects/checkpoint/checkpoint.h"
#include "objects/checkpoint/teleporter.h"
#include "objects/doors/door.h"
#include "objects/hanging/hinge_creak.h"
#include "objects/hanging/jiggle.h"
#include "objects/hanging/linked_chain.h"
#include "objects/inventory/inventory.h"
#include "objects/looks/draw_order.h"
#include "objects/looks/effect_trail.h"
#include "objects/looks/face_in_direction.h"
#include "objects/looks/layer_swap.h"
#include "objects/looks/material_controls.h"
#include "objects/looks/sprite_flicker.h"
#include "objects/looks/variety.h"
#include "objects/motion/constant_motion.h"
#include "objects/motion/keep_rotation.h"
#include "objects/motion/move_by_curve.h"
#include "objects/motion/offset_positioning.h"
#include "objects/motion/over_time.h"
#include "objects/motion/parallax_joint.h"
#include "objects/motion/sine_motion.h"
#include "objects/motion/tuck_to_edge.h"
#include "objects/pipes/t_pipe_bottom.h"
#include "objects/pipes/t_pipe_top.h"
#include "objects/platforms/conveyor.h"
#include "objects/platforms/crumble_tile.h"
#include "objects/platforms/stick_to_platform.h"
#include "objects/relays/chain_break.h"
#include "objects/relays/collision_relay.h"
#include "objects/relays/toggle_event.h"
#include "objects/relays/up_down_trigger.h"
#include "objects/switches/connection_link.h"
#include "objects/switches/env_switch.h"
#include "objects/switches/on_trigger_helper.h"
#include "objects/timelines/timed_event.h"
#include "objects/timelines/timed_sequence.h"
#include "objects/timelines/tween_colour.h"
#include "objects/timelines/tween_sequence.h"
#include "objects/treasure/breakable_gem.h"
#include "objects/treasure/chest.h"
#include "objects/treasure/chest_get.h"
#include "objects/treasure/collectible.h"

namespace skarvel {

void AddObjectComponents() {
    ComponentTypes::Add<Checkpoint>();
    ComponentTypes::Add<Teleporter>();
    ComponentTypes::Add<BreakableGem>();
    // EmbeddedGem is a class of its own beside BreakableGem and has to be registered separately,
    // although no include carries its name.
    ComponentTypes::Add<EmbeddedGem>();
    ComponentTypes::Add<ChestGet>();
    ComponentTypes::Add<Chest>();
    ComponentTypes::Add<Collectible>();
    ComponentTypes::Add<EnvSwitch>();
    ComponentTypes::Add<Inventory>();
    ComponentTypes::Add<OnTriggerHelper>();
    ComponentTypes::Add<ConnectionLink>();
    // ConnectionLink and ConnectionTrigger are separate classes; registering one does not cover
    // the other.
    ComponentTypes::Add<ConnectionTrigger>();
    ComponentTypes::Add<AnimUpdater>();
    // AnimationHelper, RandomAnim and AnimationEvent come in through headers with other names, as
    // do many of the motion and looks classes further down.
    ComponentTypes::Add<AnimationHelper>();
    ComponentTypes::Add<RandomAnim>();
    ComponentTypes::Add<AnimationEvent>();
    ComponentTypes::Add<MovieClipEvents>();
    ComponentTypes::Add<TimedEvent>();
    ComponentTypes::Add<TimedSequence>();
    ComponentTypes::Add<TweenColour>();
    ComponentTypes::Add<TweenSequence>();
    // Movement and rotation at a constant rate are two classes, as are SineMovement and SineScale
    // below, so an object that needs both effects takes two components.
    ComponentTypes::Add<ConstantMovement>();
    ComponentTypes::Add<ConstantRotation>();
    ComponentTypes::Add<SineMovement>();
    ComponentTypes::Add<SineScale>();
    ComponentTypes::Add<KeepRotation>();
    ComponentTypes::Add<TuckToEdge>();
    ComponentTypes::Add<ScaleOverTime>();
    ComponentTypes::Add<MoveOverTime>();
    ComponentTypes::Add<MoveByCurve>();
    ComponentTypes::Add<OffsetPositioning>();
    ComponentTypes::Add<ParallaxJoint>();
    ComponentTypes::Add<DepthInc>();
    ComponentTypes::Add<AxisSpriteSort>();
    ComponentTypes::Add<TrailSorting>();
    ComponentTypes::Add<EffectTrail>();
    ComponentTypes::Add<FaceInDirection>();
    ComponentTypes::Add<LayerSwap>();
    ComponentTypes::Add<SpriteFlicker>();
    ComponentTypes::Add<TextureScroll>();
    ComponentTypes::Add<MaskLink>();
    ComponentTypes::Add<RandomRot>();
    ComponentTypes::Add<RandomSprite>();
    ComponentTypes::Add<RandomSpriteFlip>();
    ComponentTypes::Add<ChainBreak>();
    ComponentTypes::Add<CollisionRelay>();
    // TriggerEvent and ToggleEvent are different classes with similar names; only the second has
    // an include that matches.
    ComponentTypes::Add<TriggerEvent>();
    ComponentTypes::Add<UpDownTrigger>();
    ComponentTypes::Add<ToggleEvent>();
    ComponentTypes::Add<Door>();
    // OneWayDoor needs its own Add, as registering Door does not bring it in.
    ComponentTypes::Add<OneWayDoor>();
    ComponentTypes::Add<TPipeTop>();
    ComponentTypes::Add<TPipeBottom>();
    ComponentTypes::Add<Conveyor>();
    ComponentTypes::Add<CrumbleTile>();
    ComponentTypes::Add<StickToPlatform>();
    ComponentTypes::Add<LinkedChain>();
    ComponentTypes::Add<HingeCreak>();
    ComponentTypes::Add<Jiggle>();
}

}  // namespace skarvel
