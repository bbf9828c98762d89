#include "engine/physics/hinge.h"

#include "engine/scene/schema.h"

namespace skarvel {

void Hinge::Describe(Schema<Hinge>& schema) {
    schema.Field("anchor", &Hinge::m_Anchor).Field("limits", &Hinge::m_Limits);
}

// The solver pins a body anew whenever it has been put somewhere.
void Hinge::MarkBodyPlaced() {
    if (const Ref<Body> body = Get<Body>()) body->OnMoved();
}

}  // namespace skarvel
