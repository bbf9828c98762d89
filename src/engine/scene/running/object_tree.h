#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace skarvel {

/// Owns every object, under one of two hidden holders.
class ObjectTree {
public:
    ObjectTree();

    /// Holds the roots of the running game.
    static Object& Stage();
    /// Never active: holds prototypes, and copies that are not ready yet.
    static Object& Shelf();

    static int NextInstanceId();
    /// Makes the children of a shelved object roots of the game, all at once, and destroys the object.
    static void Unpack(Object& bundle);
    /// Destroys the roots that are not kept across scenes.
    static void DestroyScene();
    static void DestroyEverything();

    /// Takes over what was destroyed, so that pointers to it stay good until `FreeDestroyed` ends the frame.
    static void Bury(std::unique_ptr<Tracked> destroyed);
    static void FreeDestroyed();

private:
    Object m_Stage;
    Object m_Shelf;
    std::vector<std::unique_ptr<Tracked>> m_Destroyed;
    int m_LastInstanceId = 0;
};

}  // namespace skarvel
