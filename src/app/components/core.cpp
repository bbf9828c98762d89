/*
 * Registers the components from the core folders, among them saving, sound, spawning and the
 * message bus, ahead of the other six groups. The list has no conditions and keeps no state of its
 * own, so each start of the game registers the same classes.
 */
#include "app/components/game_components.h"
#include "core/achievements/achievement_hook.h"
#include "core/assets/platform_gate.h"
#include "core/bus/bus_listener.h"
#include "core/bus/senders.h"
#include "core/developer/debug.h"
#include "core/developer/screenshot_widget.h"
#include "core/managers/coroutine_manager.h"
#include "core/managers/dont_destroy.h"
#include "core/save/save_helper.h"
#include "core/sound/ambient_sounds.h"
#include "core/sound/local_sound.h"
#include "core/sound/play_sound.h"
#include "core/sound/room_sounds.h"
#include "core/sound/sound_manager.h"
#include "core/spawning/debris_arc.h"
#include "core/spawning/despawn_after_time.h"
#include "core/spawning/particle_attraction.h"
#include "core/spawning/spawn_once.h"
#include "engine/scene/component_type.h"

namespace skarvel {

void AddCoreComponents() {
    ComponentTypes::Add<SaveHelper>();
    ComponentTypes::Add<AchievementHook>();
    ComponentTypes::Add<CoroutineManager>();
    ComponentTypes::Add<DontDestroy>();
    // EventFunction and SendMessage have no includes of their own names. Check for such classes
    // before dropping a header that no Add seems to match.
    ComponentTypes::Add<EventFunction>();
    ComponentTypes::Add<SendMessage>();
    ComponentTypes::Add<SoundManager>();
    ComponentTypes::Add<LocalSound>();
    ComponentTypes::Add<PlaySound>();
    ComponentTypes::Add<AmbientSounds>();
    ComponentTypes::Add<RoomSoundTrigger>();
    ComponentTypes::Add<SecretSoundTrigger>();
    ComponentTypes::Add<MusicRampTrigger>();
    ComponentTypes::Add<SpawnOnce>();
    ComponentTypes::Add<DebrisArc>();
    ComponentTypes::Add<DespawnAfterTime>();
    ComponentTypes::Add<ParticleAttraction>();
    ComponentTypes::Add<PlatformActiveOn>();
    ComponentTypes::Add<PlatformDestroyIfNotOn>();
    // DEBUG is a class name here, so a build that defines a macro called DEBUG would break this
    // line.
    ComponentTypes::Add<DEBUG>();
    ComponentTypes::Add<ScreenshotWidget>();
    ComponentTypes::Add<BusListener>();
}

}  // namespace skarvel
