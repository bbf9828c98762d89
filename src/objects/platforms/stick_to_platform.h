#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skarvel {

class Body;

/// Carries the bodies in its trigger by making them its children.
class StickToPlatform : public Component {
public:
    struct StuckPair {
        Ref<Body> m_Obj;
        Ref<Object> m_Parent;  ///< The one it had before.
    };

    static void Describe(Schema<StickToPlatform>& schema);

    void UnStickAll();
    /// Null for a body that is not being carried.
    const StuckPair* GetPair(const Body* body) const;
    void UnStickObj(StuckPair pair);

private:
    void OnEnable() override;
    void OnOverlapBegin(Collider& other) override;
    void OnOverlapEnd(Collider& other) override;

    /// Another platform that carries the body lets go of it.
    static void TakeOver(const Body& body);

    LayerMask m_StickyLayers;
    std::vector<StuckPair> m_StuckObjects;
};

}  // namespace skarvel
