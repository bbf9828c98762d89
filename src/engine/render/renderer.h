#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace skarvel {

class AtlasPage;
class Camera;
class QuadBatch;

/// What the groups above a renderer make of it.
struct GroupEffect {
    bool isGrouped = false;
    float alpha = 1;
    /// Set when it lies on the screen rather than in the world: how many units the screen measures, centred on 0.
    std::optional<Vec2> screenArea;
    const Camera* screenCamera = nullptr;  ///< Whose screen that is.
};

/// A component that changes how all renderers at and below its object are drawn.
class RenderGroup : public Component {
public:
    virtual void Affect(GroupEffect& effect) const = 0;
};

GroupEffect EffectOfGroupsOn(const Object& object);

/// Base of all that is drawn. Renderers are drawn by sorting layer, then order, then depth, then age; a disabled one
/// is hidden. A subclass that overrides `OnEnable`, `OnDisable` or `OnReparented` calls the one here too.
class Renderer : public Component {
public:
    /// A subclass's `Describe` starts with this.
    template <class Subclass>
    static void Describe(Schema<Subclass>& schema) {
        schema.Field("layer", &Renderer::sortingLayer)
            .Field("order", &Renderer::sortingOrder)
            .Field("color", &Renderer::color)
            .Field("material", &Renderer::material)
            .MethodWith("SetColor", &Renderer::SetColor)
            .MethodWith("SetSortingLayer", &Renderer::SetSortingLayer)
            .MethodWith("SetSortingOrder", &Renderer::SetSortingOrder);
    }

    /// Those that are enabled on an active object, in no particular order.
    static std::span<Renderer* const> Running();

    /// A box in the world that holds all it draws.
    virtual Rect Bounds() const = 0;
    /// Adds its quads, back to front. It must change nothing that logic can see: many frames are never drawn.
    virtual void Draw(QuadBatch& batch) const = 0;
    /// Whether it covers the whole of its screen with nothing showing through, so that what lies behind it need not
    /// be drawn, nor its pages read.
    virtual bool HidesScreen() const { return false; }
    /// Adds those pages of sprites that it may draw from which `pages` lacks, shown or not, so that they can be read
    /// while the screen is covered rather than in play.
    virtual void AddPages(std::vector<AtlasPage*>& /*pages*/) const {}

    /// Its material, first made its own so that setting a property changes no other renderer.
    const Material& OwnMaterial();
    GroupEffect EffectOfGroups() const;

    SortingLayer sortingLayer;
    int sortingOrder = 0;
    Color color;  ///< For the subclass to tint its quads with.
    Material material;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnReparented() override;

    /// The box in the world around a box in the object's own space.
    Rect ToWorld(const Rect& local) const;

private:
    void SetColor(Color value) { color = value; }
    void SetSortingLayer(SortingLayer layer) { sortingLayer = layer; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    Material m_OwnMaterial;
    std::size_t m_RunningIndex = 0;
    mutable bool m_MayBeGrouped = true;  ///< Spares thousands of tiles the search for a group in every frame.
};

}  // namespace skarvel
