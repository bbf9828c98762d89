/*
 * Registers the engine's built-in component types with `ComponentTypes`, grouped by subject. The
 * list is written out by hand: a type that is to be known to data needs its header included above
 * and an `Add` here.
 */
#include "engine/anim/animator.h"
#include "engine/anim/movie_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/low_pass_filter.h"
#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge.h"
#include "engine/physics/one_way_platform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/text/text.h"
#include "engine/ui/anchor.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/column.h"
#include "engine/ui/image.h"

namespace skarvel {

// The `Engine` constructor calls this as its last step, for each run anew, after the earlier state
// has been dropped. `Add` takes one type or several in a single call.
void AddEngineComponents() {
    // Physics
    ComponentTypes::Add<Body, BoxCollider, CircleCollider, Hinge, OneWayPlatform>();

    // Drawing
    ComponentTypes::Add<Camera>();
    // This type, `RichText`, `CanvasGroup` and `CanvasScaler` have no header named after them in
    // the list above; their declarations come in through the headers that are included.
    ComponentTypes::Add<ChromaticAberration>();
    ComponentTypes::Add<SpriteRenderer>();

    // Text and interface
    ComponentTypes::Add<Text>();
    ComponentTypes::Add<RichText>();
    ComponentTypes::Add<Canvas>();
    ComponentTypes::Add<CanvasGroup>();
    ComponentTypes::Add<CanvasScaler>();
    ComponentTypes::Add<Anchor>();
    ComponentTypes::Add<Image>();
    ComponentTypes::Add<Button>();
    ComponentTypes::Add<Column>();

    // Animation and particles
    ComponentTypes::Add<Animator>();
    ComponentTypes::Add<MovieClip>();
    ComponentTypes::Add<ParticleSystem>();
    ComponentTypes::Add<TrailRenderer>();

    // Audio
    ComponentTypes::Add<AudioSource>();
    ComponentTypes::Add<LowPassFilter>();
}

}  // namespace skarvel
