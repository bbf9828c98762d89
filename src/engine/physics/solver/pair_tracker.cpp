/*
 * Gathers what a step reports about pairs of colliders in one sorted list, then turns the flags of
 * each pair into begin, stay and end calls for both sides. `Touch` and `Separate` feed the
 * contacts. Overlaps need a fixed order: `RecheckOverlapsOfChanged` marks them as separated,
 * `Overlap` takes that back for those that still hold, and `Deliver` ends the rest.
 */
#include "engine/physics/solver/pair_tracker.h"

#include <algorithm>

#include "engine/physics/body.h"
#include "engine/scene/running/guard.h"

namespace skarvel {

PairTracker::Key PairTracker::KeyOf(Kind kind, const Collider& a, const Collider& b) {
    return {kind, std::min(a.m_Serial, b.m_Serial), std::max(a.m_Serial, b.m_Serial)};
}

bool PairTracker::IsBroken(const Pair& pair) {
    return pair.first->m_Serial != pair.key.firstSerial || pair.second->m_Serial != pair.key.secondSerial;
}

// Finds or inserts the pair at its sorted place and clears `separated`, so a touch after a
// separation in the same step keeps the pair going. The reference holds until the next insertion
// or removal.
PairTracker::Pair& PairTracker::Hold(Kind kind, Collider& a, Collider& b) {
    const Key key = KeyOf(kind, a, b);
    auto pair = std::ranges::lower_bound(m_Pairs, key, {}, &Pair::key);
    if (pair == m_Pairs.end() || pair->key != key)
        pair = m_Pairs.insert(pair, a.m_Serial == key.firstSerial ? Pair{key, &a, &b} : Pair{key, &b, &a});
    pair->separated = false;
    return *pair;
}

void PairTracker::Touch(const Contact& contact) {
    Pair& pair = Hold(Kind::CONTACT, contact.own, contact.other);
    pair.point = contact.point;
    // Own serial 9 against other serial 4 makes the other collider `first`, so the normal is
    // flipped to point towards it.
    pair.normal = pair.first == &contact.own ? contact.normal : -contact.normal;
    pair.enabled = contact.enabled;
}

void PairTracker::Separate(Collider& a, Collider& b) {
    const Key key = KeyOf(Kind::CONTACT, a, b);
    const auto pair = std::ranges::lower_bound(m_Pairs, key, {}, &Pair::key);
    if (pair != m_Pairs.end() && pair->key == key) pair->separated = true;
}

void PairTracker::RecheckOverlapsOfChanged() {
    for (Pair& pair : m_Pairs) {
        const bool changed = pair.first->m_ChangedSinceStep || pair.second->m_ChangedSinceStep;
        if (pair.key.kind == Kind::OVERLAP && changed) pair.separated = true;
    }
}

void PairTracker::Overlap(Collider& a, Collider& b) {
    Hold(Kind::OVERLAP, a, b);
}

// The calls may switch off or destroy anything, but only a step adds pairs, so the list holds still meanwhile.
void PairTracker::Deliver() {
    EndBroken();
    for (Pair& pair : m_Pairs) {
        if (IsBroken(pair)) continue;
        // A pair that began and separated within one step gets both BEGIN and END here, and no
        // STAY.
        if (!std::exchange(pair.begun, true))
            Tell(pair, Phase::BEGIN);
        else if (!pair.separated)
            Tell(pair, Phase::STAY);
        if (!pair.separated) continue;
        pair.begun = false;
        Tell(pair, Phase::END);
    }
    // Drops the pairs that have ended, and broken ones that never began. A pair that broke after
    // its begin stays, so that `EndBroken` can still report its end.
    std::erase_if(m_Pairs, [](const Pair& pair) { return !pair.begun; });
}

void PairTracker::EndBroken() {
    for (auto broken = std::ranges::find_if(m_Pairs, IsBroken); broken != m_Pairs.end();
         broken = std::ranges::find_if(m_Pairs, IsBroken)) {
        // Copied and erased before the calls, which may break further pairs; that is also why the
        // search starts afresh each time.
        const Pair pair = *broken;
        m_Pairs.erase(broken);
        if (pair.begun) Tell(pair, Phase::END);
    }
}

// The second side is told even when the first has just switched itself off: both feel the blow that ends one of them.
void PairTracker::Tell(const Pair& pair, Phase phase) {
    TellSide(pair.key.kind, phase, {*pair.first, *pair.second, pair.point, pair.normal, pair.enabled});
    TellSide(pair.key.kind, phase, {*pair.second, *pair.first, pair.point, -pair.normal, pair.enabled});
}

void PairTracker::TellSide(Kind kind, Phase phase, const Contact& side) {
    static constexpr std::array CONTACT_CALLS{&Component::OnContactBegin, &Component::OnContactStay,
                                              &Component::OnContactEnd};
    static constexpr std::array OVERLAP_CALLS{&Component::OnOverlapBegin, &Component::OnOverlapStay,
                                              &Component::OnOverlapEnd};
    const auto call = [&](Component& component) {
        if (kind == Kind::CONTACT)
            (component.*CONTACT_CALLS[static_cast<int>(phase)])(side);
        else
            (component.*OVERLAP_CALLS[static_cast<int>(phase)])(side.other);
    };
    Object& object = side.own.Owner();
    CallComponents(object, call);
    // A collider on another object than its body's reports to both objects; the comparison keeps a
    // shared owner from being told twice.
    if (Body* body = side.own.m_IndexedBody; body && &body->Owner() != &object) CallComponents(body->Owner(), call);
}

}  // namespace skarvel
