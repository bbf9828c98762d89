#pragma once

#include "core/save/preference_key.h"

// The preference keys that the game's code names. Data lists them all, in data/settings/preferences.yaml; the game
// checks these against that list as it starts.

namespace skarvel::prefs {

inline const PreferenceName PROGRESS{"Progress"};
inline const PreferenceName START_GROUP{"START_GROUP"};
inline const PreferenceName START_WORLD{"START_WORLD"};
inline const PreferenceName ELIXIR_BOTTLES{"ElixirBottles"};
inline const PreferenceName TUTORIAL_DONE{"TutorialLevelsCompleted"};  ///< Saved once the first checkpoint is reached.
inline const PreferenceName MUSIC_VOLUME{"MusicVolume"};
inline const PreferenceName SFX_VOLUME{"SFXVolume"};
inline const PreferenceName MUSIC_ENABLED{"music enabled"};
inline const PreferenceName SFX_ENABLED{"sfx enabled"};
inline const PreferenceName FULLSCREEN{"Fullscreen"};
inline const PreferenceName RESOLUTION{"Resolution"};
inline const PreferenceName LANGUAGE{"Language"};
inline const PreferenceName RUMBLE{"Rumble"};
inline const PreferenceName PERMANENT_INVENTORY{"permInventory"};
inline const PreferenceName LEVELS_VISITED{"levelsVisited"};
inline const PreferenceName SIGNED_OUT{"userSignedOut"};

}  // namespace skarvel::prefs
