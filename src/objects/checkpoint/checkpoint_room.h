#pragma once

#include "engine/scene/component.h"

namespace skarvel {

class Checkpoint;
class Teleporter;

/// On the room between two groups: where its idol and pads are. The idol fills it in at its first frame.
class CheckpointRoom : public Component {
public:
    Ref<Teleporter> m_FromWorld;  ///< Receives the hero from a group's end, and leads back there.
    Ref<Teleporter> m_ToWorld;    ///< Leads on into the next group.
    Ref<Checkpoint> m_CheckpointIdol;
};

}  // namespace skarvel
