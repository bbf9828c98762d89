/*
 * Drives five sprite renderers from one step counter. OnCreate draws a bubble set and two head
 * starts for the cell, and OnStep turns the counter into frames, adding the head starts for the
 * bubbles alone so that the two need not bubble together.
 */
#include "enemies/hazards/lava_tile.h"

#include "engine/base/random.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

constexpr int LAVA_FRAME_STEPS = 5;
constexpr int LIGHT_FRAME_STEPS = 4;
constexpr int MAX_HEAD_START_STEPS = 1000;

}  // namespace

void LavaTile::Describe(Schema<LavaTile>& schema) {
    schema.Needs<SpriteRenderer>()
        .Field("m_Sprites", &LavaTile::m_Sprites)
        .Field("m_BubbleSprites1", &LavaTile::m_BubbleSprites1)
        .Field("m_BubbleSprites2", &LavaTile::m_BubbleSprites2)
        .Field("m_BubbleSprites3", &LavaTile::m_BubbleSprites3)
        .Field("m_BubbleSprites4", &LavaTile::m_BubbleSprites4)
        .Field("m_BubbleSprites5", &LavaTile::m_BubbleSprites5)
        .Field("m_Lightprites", &LavaTile::m_Lightprites)
        .Field("m_Bubble1Sr", &LavaTile::m_Bubble1Sr)
        .Field("m_Bubble2Sr", &LavaTile::m_Bubble2Sr)
        .Field("m_Light1Sr", &LavaTile::m_Light1Sr)
        .Field("m_Light2Sr", &LavaTile::m_Light2Sr);
}

void LavaTile::OnCreate() {
    m_Sr = &Part<SpriteRenderer>();
    m_Start1 = Random::Int(0, MAX_HEAD_START_STEPS);
    m_Start2 = Random::Int(0, MAX_HEAD_START_STEPS);
    const std::array sets{&m_BubbleSprites1, &m_BubbleSprites2, &m_BubbleSprites3, &m_BubbleSprites4,
                          &m_BubbleSprites5};
    // Points into this object, so the choice holds only while the tile stays where it is in
    // memory. The index must run from 0 to 4.
    m_BubbleSprites = sets[Random::Int(0, std::ssize(sets))];
}

void LavaTile::OnStep() {
    ++m_Timer;
    m_Sr->sprite = m_Sprites.Looped(m_Timer / LAVA_FRAME_STEPS);
    // With a head start of 12, step 3 asks for bubble frame 3 while the lava is at frame 0.
    m_Bubble1Sr->sprite = m_BubbleSprites->Looped((m_Start1 + m_Timer) / LAVA_FRAME_STEPS);
    m_Bubble2Sr->sprite = m_BubbleSprites->Looped((m_Start2 + m_Timer) / LAVA_FRAME_STEPS);
    m_Light1Sr->sprite = m_Light2Sr->sprite = m_Lightprites.Looped(m_Timer / LIGHT_FRAME_STEPS);
}

}  // namespace skarvel
