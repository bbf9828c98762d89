#pragma once

#include <string>

#include "engine/anim/flipbook.h"

namespace skarvel {

template <class>
class Schema;

/// A named sprite animation, played by `AnimUpdater`.
struct Anim {
    static void Describe(Schema<Anim>& schema);

    std::string name;
    FrameList m_Frames;
    int m_FrameRate = 12;
    std::string segue;  ///< The animation that follows this one, if any.
};

}  // namespace skarvel
