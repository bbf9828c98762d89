#pragma once

#include <vector>

#include "engine/physics/contact.h"

namespace skarvel {

/// Remembers which colliders touch or overlap, and turns what a step found into begin, stay and end calls.
class PairTracker {
public:
    /// The contact is as its `own` side sees it.
    void Touch(const Contact& contact);
    void Separate(Collider& a, Collider& b);
    /// Ends the overlaps of the colliders that have changed, unless `Overlap` confirms them before the delivery.
    void RecheckOverlapsOfChanged();
    void Overlap(Collider& a, Collider& b);

    void Deliver();
    void EndBroken();

private:
    enum class Kind { CONTACT, OVERLAP };
    enum class Phase { BEGIN, STAY, END };

    struct Key {
        Kind kind;
        int firstSerial;
        int secondSerial;

        auto operator<=>(const Key&) const = default;
    };

    /// Its colliders are never freed while it exists: `EndBroken` comes first.
    struct Pair {
        Key key;
        Collider* first;
        Collider* second;
        Vec2 point = {};
        Vec2 normal = {};  ///< Towards `first`.
        bool enabled = true;
        bool begun = false;
        bool separated = false;
    };

    static Key KeyOf(Kind kind, const Collider& a, const Collider& b);
    static bool IsBroken(const Pair& pair);
    static void Tell(const Pair& pair, Phase phase);
    static void TellSide(Kind kind, Phase phase, const Contact& side);
    Pair& Hold(Kind kind, Collider& a, Collider& b);

    std::vector<Pair> m_Pairs;  ///< Sorted by key.
};

}  // namespace skarvel
