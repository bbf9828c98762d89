#pragma once

#include "frontend/localisation/text_key.h"

// The keys of the localisation tables that the game's code names. Every language of data/localisation must have each;
// the game checks them as it starts.

namespace skarvel::text_keys {

inline const TextKeyName LOADING{"loading"};
inline const TextKeyName LOADING_ICON{"loading_icon"};
inline const TextKeyName CONTINUE{"continue"};
inline const TextKeyName NEW_GAME{"new_game"};

inline const TextFamilyName REWARD{"reward"};  ///< What the idol says for an offering.
inline const TextFamilyName REJECT{"reject"};  ///< What it says when the offering falls short.

}  // namespace skarvel::text_keys
