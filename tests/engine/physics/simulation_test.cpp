/*
 * Lets bodies fall, walk, collide and swing for a set time, then checks where they end up and
 * which calls their objects received. Floor, Cloud, Walker and Drifter build the usual
 * participants, and a Witness added to one of them records its calls as a verb and the other
 * collider's layer, such as "touch Player". Comparing the whole record shows missing, doubled and
 * misplaced calls at once. Changes made to the scene are felt in the frames that are run
 * afterwards.
 */
#include "engine/physics/hinge.h"
#include "engine/physics/physics.h"
#include "engine/scene/component_type.h"
#include "support/engine_test.h"

namespace skarvel {
namespace {

const NamedLayer PASS_THROUGH_ALL{"PassThroughAll"};

using Calls = std::vector<std::string>;

/// Writes down the begin and end calls that reach its object.
class Witness : public Component {
public:
    void OnContactBegin(const Contact& contact) override {
        // A contact that is reported but does not hold the body, as when rising through a one-way
        // platform, is noted as "pass".
        Note(contact.enabled ? "touch " : "pass ", contact.other);
        normal = contact.normal;
    }
    void OnContactEnd(const Contact& contact) override { Note("part ", contact.other); }
    void OnOverlapBegin(Collider& other) override {
        Note("enter ", other);
        if (dieOnOverlap) Owner().Destroy();
    }
    void OnOverlapStay(Collider&) override { ++stays; }
    void OnOverlapEnd(Collider& other) override { Note("leave ", other); }

    Calls calls;
    Vec2 normal;
    int stays = 0;
    bool dieOnOverlap = false;

private:
    void Note(const char* what, const Collider& other) { calls.push_back(what + other.GetLayer().Name()); }
};

class SimulationTest : public EngineTest {
protected:
    static Object& Floor(Vec2 top = {}) {
        return Make(
            "Floor: {layer: InteractableScenery, components: {BoxCollider: {size: [400, 16], offset: [0, -8]}}}", top);
    }
    static Object& Cloud(Vec2 top) {
        return Make(R"(Cloud:
  layer: CloudPlatform
  components: {BoxCollider: {size: [64, 4], offset: [0, -2]}, OneWayPlatform: {}})",
                    top);
    }
    // The origin is at the feet: the box is 24 high and lifted by 12, so a walker standing on a
    // floor at 0 has a y close to 0.
    static Body& Walker(Vec2 feet) {
        return *Make(R"(Walker:
  layer: Player
  components:
    Body: {gravityScale: 10}
    BoxCollider: {size: [20, 24], offset: [0, 12], bevel: [1, 1], material: Slippery})",
                     feet)
                    .Get<Body>();
    }
    // The trigger sits on a child with its own layer, while the body is on the parent. A Witness
    // on the parent therefore hears of overlaps only if they are passed up to the body's object.
    static Body& Drifter(Vec2 position) {
        return *Make(R"(Drifter:
  components: {Body: {kinematic: true}}
  children: {sensor: {layer: Kickable, components: {BoxCollider: {trigger: true}}}})",
                     position)
                    .Get<Body>();
    }
};

TEST_F(SimulationTest, AFastBodyLandsOnTheFloorAndBothSidesHearOfItOnce) {
    Witness& floor = Floor().Add<Witness>();
    Body& body = Walker({0, 100});
    Witness& walker = body.Owner().Add<Witness>();
    // Contact calls are expected even though the component is disabled.
    walker.SetEnabled(false);
    // At 1500 a second the body moves 25 in one frame, more than the floor's thickness of 16, so
    // testing only where it stands after each step could miss the floor.
    body.SetVelocity({0, -1500});
    RunSeconds(2);
    EXPECT_NEAR(body.Position().y, 0.05f, 0.1f);
    EXPECT_EQ(floor.calls, Calls{"touch Player"});
    EXPECT_EQ(walker.calls, Calls{"touch InteractableScenery"});
    // The normal points toward the object that is told, so the two sides receive opposite ones.
    EXPECT_EQ(walker.normal, Vec2::UP);
    EXPECT_EQ(floor.normal, Vec2::DOWN);
}

TEST_F(SimulationTest, ABevelledBodyNeverSnagsOnSeams) {
    for (int cell = -1; cell < 30; ++cell)
        Make("Tile: {layer: InteractableScenery, components: {BoxCollider: {offset: [8, -8]}}}", {cell * 16.0f, 0});
    Body& body = Walker({});
    // Each walk starts 0.37 further along and 0.5 higher, which brings the body to the seams
    // between tiles in 40 different ways. 240 frames at speed 90 make 360, and losing more than
    // 1.5 of that counts as a snag.
    for (int walk = 0; walk < 40; ++walk) {
        const float start = walk * 0.37f;
        body.SetPosition({start, walk * 0.5f});
        for (int step = 0; step < 240; ++step) {
            // Only the sideways speed is renewed; keeping the vertical one leaves gravity and
            // landing to the simulation.
            body.SetVelocity({90, body.Velocity().y});
            RunFrames();
        }
        EXPECT_NEAR(body.Position().x, start + 360, 1.5f) << walk;
    }
}

// Each way of taking the floor away must wake the resting body and end its contact exactly once,
// whether the floor is destroyed, disabled, made a trigger, moved to another layer or carried off.
TEST_F(SimulationTest, ASleepingBodyFallsWhenItsFloorGoesOrStopsMeetingIt) {
    const std::function<void(Object&)> REMOVALS[] = {
        [](Object& floor) { floor.Destroy(); },
        [](Object& floor) { floor.DestroyAndFree(); },
        [](Object& floor) { floor.Get<Collider>()->SetEnabled(false); },
        [](Object& floor) { floor.Get<Collider>()->SetTrigger(true); },
        [](Object& floor) { floor.SetLayer(PASS_THROUGH_ALL); },
        [](Object& floor) {
            floor.SetPosition({0, 500});
        },
    };
    for (const auto& remove : REMOVALS) {
        RestartEngine();
        Object& floor = Floor();
        Body& body = Walker({0, 1});
        Witness& walker = body.Owner().Add<Witness>();
        // Two seconds let the body settle and fall asleep before its floor goes.
        RunSeconds(2);
        remove(floor);
        RunSeconds(0.5f);
        EXPECT_LT(body.Position().y, -40);
        EXPECT_EQ(std::ranges::count_if(walker.calls, [](auto& call) { return call.starts_with("part"); }), 1);
    }
}

TEST_F(SimulationTest, AFloorMovedByHandLiftsWhatRestsOnItWithoutLosingTheContact) {
    Object& floor = Floor();
    Body& body = Walker({0, 1});
    Witness& walker = body.Owner().Add<Witness>();
    RunSeconds(2);
    // 60 steps of 0.5 raise the floor by 30. It has no body and is placed anew each frame, yet the
    // record must hold nothing but the first touch.
    for (int step = 1; step <= 60; ++step) {
        floor.SetPosition({0, step * 0.5f});
        RunFrames();
    }
    EXPECT_NEAR(body.Position().y, 30, 1);
    EXPECT_EQ(walker.calls, Calls{"touch InteractableScenery"});
}

TEST_F(SimulationTest, AOneWayPlatformLetsABodyUpAndThenHoldsIt) {
    Witness& cloud = Cloud({0, 40}).Add<Witness>();
    Body& body = Walker({});
    body.SetVelocity({0, 260});
    RunSeconds(2);
    EXPECT_NEAR(body.Position().y, 40, 0.2f);
    // The way up gives a pass and a part; the touch comes only when the body lands on top.
    EXPECT_EQ(cloud.calls, (Calls{"pass Player", "part Player", "touch Player"}));

    // The platform reaches from 36 to 40, so feet at 34 are below it while the rest of the body
    // overlaps it.
    body.SetPosition({0, 34});
    RunSeconds(0.5f);
    EXPECT_LT(body.Position().y, 0) << "feet that did not clear it must fall back through";
}

TEST_F(SimulationTest, AKinematicTriggerFeelsSceneryAndTellsItsBody) {
    Floor();
    Body& body = Drifter({0, 20});
    Witness& drifter = body.Owner().Add<Witness>();
    body.SetVelocity({0, -60});
    RunFrames(20);
    body.SetVelocity({});
    RunFrames(100);
    EXPECT_EQ(drifter.calls, Calls{"enter InteractableScenery"});
    // The sensor meets the floor during the first 20 frames and then lies still for 100 more. A
    // count above 100 shows that the stay calls go on without any movement.
    EXPECT_GT(drifter.stays, 100);
    body.SetPosition({0, 100});
    RunFrames();
    EXPECT_EQ(drifter.calls.back(), "leave InteractableScenery");
}

TEST_F(SimulationTest, AnOverlapNeedsABodyAndLayersThatMeet) {
    Witness& floor = Floor().Add<Witness>();
    Make("Zone: {layer: Kickable, components: {BoxCollider: {trigger: true}}}");
    // Two pairs are tried together: the zone meets the floor but neither has a body, and the
    // drifter has a body but its sensor is on a layer that does not meet the floor's.
    Drifter({}).Owner().Child(0).SetLayer(PASS_THROUGH_ALL);
    RunFrames(2);
    EXPECT_EQ(floor.calls, Calls{});
}

TEST_F(SimulationTest, WhatAnOverlapDestroysIsStillFeltAndLeftByTheOtherSide) {
    // The drifter destroys itself inside its own begin call, in the middle of the reporting. The
    // floor must still hear both the beginning and the end.
    Drifter({}).Owner().Add<Witness>().dieOnOverlap = true;
    Witness& floor = Floor().Add<Witness>();
    RunFrames(3);
    EXPECT_EQ(floor.calls, (Calls{"enter Kickable", "leave Kickable"}));
}

TEST_F(SimulationTest, ABodyMovesWithItsParentAndKeepsItsOwnMotion) {
    Object& platform = Make("Platform: {}");
    Body& body = Drifter({});
    body.Owner().SetParent(&platform);
    body.SetVelocity({0, 60});
    for (int step = 1; step <= 30; ++step) {
        platform.SetPosition({step * 2.0f, 0});
        RunFrames();
    }
    // The platform carries the body 30 * 2 = 60 sideways while its own speed of 60 lifts it by 30
    // in half a second.
    EXPECT_LT(Distance(body.Position(), {60, 30}), 0.01f);
}

TEST_F(SimulationTest, PushesDependOnMassAndAForceOffCentreTurnsTheBody) {
    const Ref<Body> body =
        Make("Crate: {components: {Body: {mass: 4, gravityScale: 0, fixedRotation: false}, BoxCollider: {}}}")
            .Get<Body>();
    body->AddImpulse({40, 0});
    body->AddForceAt({1200, 0}, {0, 8});
    RunFrames(3);
    // The impulse adds 40 / 4 = 10. The force adds 1200 / 4 / 60 = 5, for one frame and not for
    // all three, or the speed would be 25.
    EXPECT_NEAR(body->Velocity().x, 15, 0.01f);
    // A push to the right above the centre turns the crate clockwise, hence the minus. The divisor
    // is the moment of inertia of a 16 by 16 box of mass 4, mass * side * side / 6, and the turn
    // comes to about 54 degrees a second.
    EXPECT_NEAR(body->AngularVelocity(), -Degrees(1200 * 8 / (4 * 16 * 16 / 6.0f) / 60), 2);

    body->Owner().SetActive(false);
    // Switching the object off and on brings the body back at rest.
    body->Owner().SetActive(true);
    EXPECT_EQ(body->Velocity(), Vec2::ZERO);
}

TEST_F(SimulationTest, AHingeHoldsItsAnchorFollowsItsRoomAndCountsWholeTurns) {
    Object& room = Make(R"(Room:
  children:
    lamp:
      components: {Body: {fixedRotation: false}, CircleCollider: {radius: 4, offset: [0, -20]}, Hinge: {}})");
    Object& lamp = room.Child(0);
    // One frame runs first, so that the room is moved with the hinge already at work and the
    // anchor has to follow.
    RunFrames();
    room.SetPosition({300, 50});
    lamp.Get<Body>()->AddImpulse({200, 0});
    RunSeconds(1);
    // An angle above 360 shows that full turns add up instead of wrapping round to 0.
    EXPECT_GT(lamp.Get<Hinge>()->Angle(), 360);
    EXPECT_LT(Distance(lamp.Position(), {300, 50}), 0.5f);
}

}  // namespace
}  // namespace skarvel
