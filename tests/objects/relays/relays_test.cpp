/*
 * Builds small objects from YAML text whose events write into a Notebook, then compares the notes
 * with an expected string. A note's text tells which event fired and its place in the string tells
 * when, so one comparison covers both the count and the order of events. The objects are driven by
 * messages, by thrown bodies or by being moved frame by frame.
 */
#include "engine/physics/body.h"
#include "objects/relays/chain_break.h"
#include "objects/relays/toggle_event.h"
#include "support/game_test.h"
#include "support/notebook.h"

namespace skarvel {
namespace {

class RelaysTest : public GameTest {
protected:
    // The Notebook must be registered before an object's text can name it as a component.
    RelaysTest() { ComponentTypes::Add<Notebook>(); }

    static Object& MakeLink(float x, const std::string& fields) {
        return Make(
            "Link: {components: {Notebook: {}, BoxCollider: {}, ChainBreak: {m_ChainRadius: 10, "
            "m_ChainBeginEvent: [Notebook.Note armed], m_ChainEvent: [Notebook.Note -gone], " +
                fields + "}}}",
            {x, 0});
    }
    static Object& MakeLedge(const std::string& fields) {
        return Make(
            "Ledge: {layer: CloudPlatform, components: {Notebook: {}, BoxCollider: {size: [200, 4]}, OneWayPlatform: "
            "{}, "
            "CollisionRelay: {m_OnEnter: [Notebook.Note +], " +
            fields + "}}}");
    }
    Object& Throw(const std::string& layer, Vec2 from, float speed) {
        Object& body =
            Make("Crate: {layer: " + layer + ", components: {Body: {gravityScale: 0}, BoxCollider: {}}}", from);
        body.Get<Body>()->SetVelocity({0, speed});
        RunSeconds(1);
        return body;
    }
};

TEST_F(RelaysTest, AChainRunsFromLinkToLinkUpToOneThatIgnoresIt) {
    Object& first = MakeLink(0, "m_ChainDelay: 0.5");
    const Object& instant = MakeLink(16, "m_ChainDelay: 0");
    const Object& slow = MakeLink(32, "m_ChainDelay: 0.5");
    const Object& deaf = MakeLink(48, "m_DoNotChain: true");
    first.Send("ExplodeResponse", Vec2::ZERO);
    RunSeconds(0.4f);
    // A link that is already counting down ignores this. The first goes off at 0.5 and not at 0.9,
    // so at 0.6 the instant link has gone too and the slow one is armed, due at about 1.
    first.Send("ExplodeResponse", Vec2::ZERO);
    EXPECT_EQ(NotesOf(instant), "");
    RunSeconds(0.2f);
    EXPECT_EQ(NotesOf(instant), "armed-gone");
    EXPECT_EQ(NotesOf(slow), "armed");
    RunSeconds(1);
    EXPECT_EQ(NotesOf(first) + NotesOf(slow) + NotesOf(deaf), "armed-gonearmed-gone");
}

TEST_F(RelaysTest, ARelayCountsTheContactsThatItsSettingsLetThrough) {
    // An enemy lands, then the hero lands beside it, then another hero passes through from below.
    const std::pair<const char*, const char*> cases[] = {
        {"m_Mask: []", "++|"},
        {"m_Mask: [Player]", "+|"},
        {"m_FireOnMultiples: false", "+|"},
        {"m_OnlySpawnOnce: true, m_Mask: [Player]", "|"},
        {"m_OnPassThrough: true", "|+"},
    };
    for (const auto& [fields, notes] : cases) {
        RestartEngine();
        const Object& ledge = MakeLedge(fields);
        Throw("Enemy", {-50, 20}, -60);
        Throw("Player", {0, 20}, -60);
        // The bar parts the two landings from the pass from below: "++|" means two landings and no
        // pass.
        ledge.Get<Notebook>()->Note("|");
        Throw("Player", {50, -20}, 60);
        EXPECT_EQ(NotesOf(ledge), notes) << fields;
    }
}

TEST_F(RelaysTest, TurnsAndLandingsAreReportedOnce) {
    Object& ball = Make(
        "Ball: {components: {Notebook: {}, UpDownTrigger: "
        "{m_RisingEvent: [Notebook.Note u], m_FallingEvent: [Notebook.Note d], m_LandEvent: [Notebook.Note _]}}}");
    // The rest at 4 splits the climb into two rises, while the fall from 8 to 1 is a single one.
    for (float height : {2, 4, 4, 8, 6, 3, 1}) {
        ball.SetPosition({0, height});
        RunFrames();
    }
    EXPECT_EQ(NotesOf(ball), "uud_");
}

TEST_F(RelaysTest, AToggleAlternatesAndResetsSilently) {
    Object& lamp = Make(
        "Lamp: {components: {Notebook: {}, ToggleEvent: {OnActivated: [Notebook.Note 1], OnDeactivated: [Notebook.Note "
        "0]}}}");
    // Had the reset not put the toggle back, the last message would write 0, as the second one
    // does.
    for (const char* message : {"ToggleFunction", "ToggleFunction", "ToggleFunction", "Reset", "ToggleFunction"})
        lamp.Send(message);
    EXPECT_EQ(NotesOf(lamp), "1011");
}

}  // namespace
}  // namespace skarvel
