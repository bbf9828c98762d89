#pragma once

#include "objects/pipes/pipe_end.h"

namespace skarvel {

/// The lower mouth of a pipe. It sucks up a hero whose head comes near.
class TPipeBottom : public PipeEnd {
public:
    static void Describe(Schema<TPipeBottom>& schema);

    void TurnOnLight() { LightUp(m_LightOnSprite, Vec2::UP); }

private:
    void OnOverlapBegin(Collider& other) override;

    void LetOut();

    Sprite m_LightOnSprite;
    bool dead = false;  ///< It only lets out.
};

}  // namespace skarvel
