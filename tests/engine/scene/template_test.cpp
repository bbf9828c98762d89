/*
 * Builds objects from YAML templates and checks how paths, inherited fields and declared needs
 * turn out, and how faults in the data are reported. Templates come either straight from text or
 * from files written before they are asked for by name. The probe's number shows which object a
 * call reached, and its reference shows which object a path led to. The later tests add a
 * component with needs of its own and look at them both while building and while the game runs.
 */
#include "engine/base/strings.h"
#include "engine/scene/probe.h"
#include "engine/scene/prototypes/prototype_builder.h"

namespace skarvel {
namespace {

using Templates = SceneTest;

/// Works only beside a probe of its own and one on its child's child.
class Needy : public Component {
public:
    static void Describe(Schema<Needy>& schema) { schema.Needs<Probe>().NeedsChild<Probe>("eye/lid"); }
};

class NeedingTemplates : public SceneTest {
protected:
    NeedingTemplates() { ComponentTypes::Add<Needy>(); }
};

constexpr const char* PAIR = R"(
# Two probes that know each other.
Pair:
  components:
    Probe: {number: 1, other: twin, event: [twin/Probe.Set 5]}
  children:
    twin:
      components: {Probe: {other: /}}
)";

TEST_F(Templates, EachInstanceRefersToItsOwnParts) {
    const Template pair = Template::FromText(PAIR);
    Probe& first = *pair.Instantiate().Get<Probe>();
    Probe& second = *pair.Instantiate().Get<Probe>();

    // The event sets 5 on the twin of the first pair alone. A path tied to the template instead of
    // the instance would change the second twin too, which must stay at 0.
    first.event.Invoke();
    EXPECT_EQ(first.other->number, 5);
    EXPECT_EQ(second.other->number, 0);
    EXPECT_EQ(second.other->other, &second);
    EXPECT_EQ(first.Owner().Name(), "Pair(Clone)");
}

TEST_F(Templates, ABaseKeepsItsOwnPathsAndCanBeOverriddenOrAddedTo) {
    // The file has to be there before the outer template is made, because inner names Pair as its
    // base.
    WriteData("templates/pair.yaml", PAIR);
    Object& outer = Make(R"(
Outer:
  components: {Probe: , Probe#second: }
  children:
    inner:
      base: Pair
      components: {Probe: {number: 2, event+: [Probe#second.Set 9, ./Object.SetActive false]}}
)");
    Probe& inner = *outer.FindChild("inner")->Get<Probe>();
    // Three calls run here: the inherited one sets 5 on the twin, and the two added by event+ set
    // 9 on the outer object's second probe and switch inner off. The inherited path starts at
    // inner, the added Probe#second path at outer, and the one with a dot at inner.
    inner.event.Invoke();

    EXPECT_EQ(inner.number, 2);
    EXPECT_EQ(inner.other->number, 5);
    // The slash in the twin's data still means the root of Pair, which is inner here, and not the
    // root of the whole tree.
    EXPECT_EQ(inner.other->other, &inner);
    EXPECT_EQ(outer.GetAll<Probe>()[1]->number, 9);
    EXPECT_FALSE(inner.Owner().IsActive());
}

/// Builds the template that it makes as its own is built, to check it.
class Maker : public Component {
public:
    static void Describe(Schema<Maker>& schema) { schema.Field("made", &Maker::made).Checked(&Maker::Check); }
    void Check(const DataNode& map) const { made.CheckHolds(map.PlaceOf("made"), "twin"); }

    Template made;
};

// The pair is built while the family, built on it too, still reads it.
TEST_F(Templates, ABuiltTemplateLetsGoOfItsDefinitionOnceNoneIsBuiltOnIt) {
    ComponentTypes::Add<Maker>();
    WriteData("templates/pair.yaml", PAIR);
    WriteData("templates/family.yaml", R"(
Making:
  components: {Maker: {made: Pair}}
Family:
  base: Making
  children:
    kid: {base: Pair}
)");
    Object& family = Template::Named("Family").Instantiate();
    Probe& kid = *family.FindChild("kid")->Get<Probe>();
    EXPECT_EQ(kid.number, 1);
    EXPECT_EQ(kid.other->other, &kid);
    // Both definitions must be gone after building, although Pair was needed three times: by the
    // maker's check, by the kid and by the kid's own instance.
    for (const char* name : {"Pair", "Family"}) EXPECT_FALSE(PrototypeBuilder::Definitions().IsParsed(name)) << name;
    EXPECT_EQ(Template::PlaceOf("Pair"), "data/templates/pair.yaml:3");
}

TEST_F(Templates, AFieldCanBeReadByTheNameThatDataGivesIt) {
    const Probe& probe = *Template::FromText(PAIR).Prototype().Get<Probe>();
    EXPECT_EQ(FieldValue<int>(probe, "number"), 1);
    EXPECT_THROW(FieldValue<int>(probe, "numbr"), DataError);
    // The type has to match exactly: a whole number is not converted to a float on reading.
    EXPECT_THROW(FieldValue<float>(probe, "number"), DataError);
}

TEST_F(Templates, MistakesNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"components: {Nope: }", "unknown component 'Nope'"},
        {"components: {Probe: {nope: 1}}", "unknown field 'nope'"},
        {"components: {Probe: {number: 1.5}}", "expected a whole number"},
        {"components: {Probe: {other: nope}}", "leads nowhere"},
        {"components: {Probe: {event: [Probe.Nope]}}", "no method 'Nope'"},
        {"components: {Probe: {event: [Probe.Set x]}}", "expected a whole number"},
        {"components: {Probe: {message: Pong}}", "no component answers the message 'Pong'"},
        {"components: {Probe: }}", ""},
        {"layer: Nope", "unknown layer"},
        {"tag: Nope", "unknown tag"},
        {"base: Nope", "unknown template"},
        {"base: Broken", "made from itself"},
        {"colour: red", "unknown key 'colour'"},
    };
    for (const auto& [line, message] : cases) {
        // Each case writes the same file again, so the engine starts afresh in between. The probe
        // stays registered across this, as the later cases rely on its fields and methods.
        RestartEngine();
        WriteData("templates/broken.yaml", std::string("Sound: {}\nBroken:\n  ") + line + "\n");
        try {
            Template::Named("Broken").Instantiate();
            ADD_FAILURE() << "accepted: " << line;
        } catch (const DataError& error) {
            EXPECT_TRUE(Contains(error.what(), "data/templates/broken.yaml:3: ")) << error.what();
            EXPECT_TRUE(Contains(error.what(), message)) << error.what();
        }
    }
}

TEST_F(NeedingTemplates, ATemplateLackingAPartThatAComponentNeedsFailsWithItsFileAndLine) {
    // The needs fail one by one: no probe beside it, no child at all, a lid without a probe, and a
    // probe on the eye only. The last shows that a part halfway along the path does not count.
    const std::pair<const char*, const char*> cases[] = {
        {"components: {Needy: }", "Needy needs a Probe on its own object"},
        {"components: {Needy: , Probe: }", "Needy needs a Probe on 'eye/lid'"},
        {"components: {Needy: , Probe: }\n  children: {eye: {children: {lid: {}}}}", "needs a Probe on 'eye/lid'"},
        {"components: {Needy: , Probe: }\n  children: {eye: {components: {Probe: }}}", "needs a Probe on 'eye/lid'"},
    };
    for (const auto& [lines, message] : cases) {
        RestartEngine();
        WriteData("templates/broken.yaml", std::string("Sound: {}\nBroken:\n  ") + lines + "\n");
        try {
            Template::Named("Broken").Instantiate();
            ADD_FAILURE() << "accepted: " << lines;
        } catch (const DataError& error) {
            EXPECT_TRUE(Contains(error.what(), "data/templates/broken.yaml:3: ")) << error.what();
            EXPECT_TRUE(Contains(error.what(), message)) << error.what();
        }
    }
}

TEST_F(NeedingTemplates, AComponentReadsWhatItNeedsAndOnlyThat) {
    WriteData("templates/whole.yaml", R"(
Whole:
  components: {Needy: , Probe: {number: 1}}
  children: {eye: {children: {lid: {components: {Probe: {number: 2}}}}}}
Grown:
  base: Whole
  children: {eye: {components: {Probe: {number: 3}}}}
)");
    for (const char* name : {"Whole", "Grown"}) {
        const Needy& needy = *Template::Named(name).Instantiate().Get<Needy>();
        EXPECT_EQ(needy.Part<Probe>().number, 1);
        EXPECT_EQ(needy.Part<Probe>("eye/lid").number, 2);
        // Only Grown has a probe on the eye, yet both must throw, because Part answers for what
        // Describe declares and not for what happens to be there.
        EXPECT_THROW(needy.Part<Probe>("eye"), std::logic_error) << "not declared, though it is there in " << name;
        EXPECT_THROW(needy.Part<Needy>(), std::logic_error);
    }
}

TEST_F(NeedingTemplates, ANeededPartStaysWhileTheGameRuns) {
    WriteData("templates/whole.yaml", R"(
Whole:
  components: {Needy: , Probe: , Probe#spare: }
  children: {eye: {children: {lid: {components: {Probe: }}}}}
)");
    const Needy& needy = *Template::Named("Whole").Instantiate().Get<Needy>();
    Probe& first = *needy.Owner().Get<Probe>();
    // Allowed because a second probe is left to meet the need. Once that one is the last, removing
    // it throws.
    first.Remove();
    EXPECT_EQ(&needy.Part<Probe>(), needy.Owner().Get<Probe>()) << "the spare stands in";
    try {
        needy.Part<Probe>().Remove();
        ADD_FAILURE() << "the last probe was taken away from what needs it";
    } catch (const std::logic_error& error) {
        EXPECT_TRUE(Contains(error.what(), "Probe of Whole(Clone) cannot be taken away: Needy needs it"))
            << error.what();
    }

    // Destroying the child is not refused as removing the last probe is. The loss comes out at the
    // next request for the part, with the path in the message.
    needy.Owner().FindChild("eye/lid")->Destroy();
    RunFrames(1);
    try {
        (void)needy.Part<Probe>("eye/lid");
        ADD_FAILURE() << "a child destroyed as the game ran is not there";
    } catch (const std::logic_error& error) {
        EXPECT_TRUE(Contains(error.what(), "Needy of Whole(Clone) lost the Probe that it needs on 'eye/lid'"))
            << error.what();
    }
}

}  // namespace
}  // namespace skarvel
