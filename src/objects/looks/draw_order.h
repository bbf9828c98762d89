#pragma once

#include <vector>

#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace skarvel {

class SpriteRenderer;

/// Gives each instance its own band of draw orders, so that two of them never interleave. Later ones are in front.
class DepthInc : public Component {
public:
    static void Describe(Schema<DepthInc>& schema);

    /// How many bands have been given out.
    static int& value();

private:
    void OnFirstFrame() override;

    std::vector<Ref<SpriteRenderer>> spriteRenderers;
};

/// Orders its sprite by where it is on the screen: further left or lower is in front, unless the sort is negative.
class AxisSpriteSort : public Component {
public:
    static void Describe(Schema<AxisSpriteSort>& schema);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    bool m_X = false;
    bool m_Y = false;
    bool m_NegativeSort = false;
    Ref<SpriteRenderer> m_Renderer;
};

/// Sorts its object's trail.
class TrailSorting : public Component {
public:
    static void Describe(Schema<TrailSorting>& schema);

private:
    void OnFirstFrame() override;

    SortingLayer m_SortingLayer;
    int m_OrderInLayer = 0;
};

}  // namespace skarvel
