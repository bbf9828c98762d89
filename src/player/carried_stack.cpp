#include <algorithm>

#include "core/pool/simple_pool.h"
#include "player/bomb.h"
#include "player/player.h"

namespace skarvel {

std::vector<Ref<Object>> Player::StackUnderFeet() const {
    std::vector<Ref<Object>> stack;
    for (Ref<Bomb> bomb = m_GroundedObject ? m_GroundedObject->Get<Bomb>() : nullptr; bomb; bomb = bomb->BombBelow())
        stack.push_back(&bomb->Owner());
    return stack;
}

bool Player::StandsOnCarriedStack() const {
    const std::vector<Ref<Object>> underFeet = StackUnderFeet();
    return std::any_of(underFeet.begin(), underFeet.end(), [this](const Ref<Object>& bomb) {
        return std::find(m_CarriedStack.begin(), m_CarriedStack.end(), bomb) != m_CarriedStack.end();
    });
}

// A bomb that has gone off is back in the pool, where it may be laid again: it is no longer part of the stack carried.
void Player::DropCarriedStackOnceLanded() {
    std::erase_if(m_CarriedStack, [](const Ref<Object>& bomb) { return !bomb || !bomb->IsActive(); });
    if (m_CarriedStack.empty() || !m_GroundedObject || StandsOnCarriedStack()) return;
    for (const Ref<Object>& bomb : std::exchange(m_CarriedStack, {})) SimplePool::Despawn(bomb.Get());
}

}  // namespace skarvel
