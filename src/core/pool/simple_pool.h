#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace skarvel {

/// Lends out whatever comes and goes during play, one pool for each template. It parents nothing.
class SimplePool {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;

    class Pool : public std::enable_shared_from_this<Pool> {
    public:
        Pool(Template source, int capacity);

        Object& Spawn(Vec2 position, float rotation);
        void Despawn(Object& instance);

    private:
        friend class SimplePool;

        Object* PopParked();

        int nextId = 1;
        std::vector<Ref<Object>> inactive;
        int total = 0;
        Template m_Template;
    };

    /// Marks an instance as pooled. It keeps its pool alive after `DestroyPool` has forgotten it.
    class PoolMember : public Component {
    public:
        std::shared_ptr<Pool> myPool;
    };

    static void Init(Template source, int quantity = DEFAULT_POOL_SIZE);
    static Object& Spawn(Template source, Vec2 position, float rotation = 0);
    /// Parks a pooled object and destroys any other. Null, and one that is not active, are left alone.
    static void Despawn(Object* object);
    static void Despawn(Object& object) { Despawn(&object); }
    static void Preload(Template source, int quantity);
    /// Destroys the children of `parent` and forgets every pool.
    static void DestroyPool(Object& parent);

    static int InactiveCount(Template source);
    static int TotalCount(Template source);
    static int ActiveCount(Template source) { return TotalCount(source) - InactiveCount(source); }

private:
    static Pool* FindPool(Template source);
};

}  // namespace skarvel
