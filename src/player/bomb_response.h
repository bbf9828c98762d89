/*
 * Invokes an event set up in data on receiving "ExplodeResponse", the message that Bomb::Explode
 * sends up from the running colliders in its blast.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/schema.h"

namespace skarvel {

/// Lets data react to a blast.
class BombResponse : public Component {
public:
    static void Describe(Schema<BombResponse>& schema) {
        schema.Field("m_Response", &BombResponse::m_Response).Method("ExplodeResponse", &BombResponse::ExplodeResponse);
    }

private:
    void ExplodeResponse() { m_Response.Invoke(); }

    Event m_Response;
};

}  // namespace skarvel
