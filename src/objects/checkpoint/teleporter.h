#pragma once

#include <array>

#include "engine/scene/component.h"

namespace skarvel {

class Animator;
class ConnectionTrigger;
class Player;

/// A walk-in pad. The hero walks to its middle by itself, vanishes, and after a ceremony appears on another pad.
class Teleporter : public Component {
public:
    enum class ROUTETYPE {
        NORMAL,             ///< To the one pad that it is linked to.
        TO_CHECKPOINT,      ///< At a group's end.
        FROM_WORLD,         ///< In the checkpoint room: back to the end of the group before.
        TO_WORLD,           ///< In the checkpoint room: on to the next group.
        FROM_CHECKPOINT,    ///< At a group's start: back to the checkpoint room.
        THANKS_FOR_PLAYING  ///< Ends the demo; in the full game it is `TO_CHECKPOINT`.
    };
    friend constexpr auto EnumNames(ROUTETYPE) {
        return std::array{"NORMAL", "TO_CHECKPOINT", "FROM_WORLD", "TO_WORLD", "FROM_CHECKPOINT", "THANKS_FOR_PLAYING"};
    }

    static void Describe(Schema<Teleporter>& schema);

    Vec2 GetTeleportPoint() const { return Position() + m_TeleportPosition; }
    /// Sends the hero along this pad's route.
    void GoToNext();
    /// The hero has been put on this pad: gives it back to the player.
    void RecievedTeleport();

    ROUTETYPE m_RouteType = ROUTETYPE::NORMAL;
    Ref<Animator> m_Anim;

private:
    using Arrival = void (Teleporter::*)(Player& hero);

    // teleporter.cpp
    void OnCreate() override;
    void OnOverlapBegin(Collider& other) override;
    void OnOverlapEnd(Collider& other) override;
    void OnStep() override;
    void BeginCeremony(Player& hero);

    // teleporter_routes.cpp
    void Depart(Arrival arrival);
    static Routine Travel(Ref<Teleporter> pad, Ref<Player> hero, Arrival arrival);
    void Teleport(Player& hero);
    void TeleportToCheckpoint(Player& hero);
    void TeleportToWorld(Player& hero);
    void ThanksForPlaying(Player& hero);
    Ref<Teleporter> LinkedPad() const;
    void TurnBack();

    Vec2 m_TeleportPosition;  ///< Where the hero stands, from the pad's position.
    Ref<ConnectionTrigger> m_ConnTrigger;
    Ref<Player> m_Visitor;
    bool m_Triggered = false;    ///< The visitor is walking to its place.
    bool m_Teleporting = false;  ///< Spent, until the hero has stepped off.
};

}  // namespace skarvel
