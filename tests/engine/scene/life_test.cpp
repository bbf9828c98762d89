/*
 * Checks the life of objects and components: creation, enabling, frames, messages, routines,
 * destruction and change of scene. Each Probe notes the calls it gets in one list shared by all,
 * and Probe::TakeCalls returns that list and empties it, so a test compares the exact order since
 * it last asked. Several tests take the calls once beforehand just to drop those of the setup.
 * RunFrames moves the engine on, and TakeError collects a message that the test expects in the
 * log.
 */
#include "engine/base/clock.h"
#include "engine/scene/probe.h"
#include "engine/scene/scenes.h"
#include "support/heap_bytes.h"

namespace skarvel {
namespace {

using Life = SceneTest;

TEST_F(Life, ObjectsActivatedTogetherAreAllCreatedBeforeAnyIsEnabled) {
    Object& root = Object::Create("root");
    root.SetActive(false);
    AddProbe("a", &root);
    AddProbe("b", &root).SetEnabled(false);
    AddProbe("c", &root);
    // Under an inactive parent not even create is called.
    EXPECT_EQ(Probe::TakeCalls(), "");

    root.SetActive(true);
    RunFrames(2);
    // The disabled b is created but neither enabled nor given a first frame, and two frames bring
    // "first" only once.
    EXPECT_EQ(Probe::TakeCalls(), "a.create b.create c.create a.enable c.enable a.first c.first");

    root.SetActive(false);
    root.SetActive(true);
    RunFrames();
    // Switching on again repeats neither create nor first.
    EXPECT_EQ(Probe::TakeCalls(), "a.disable c.disable a.enable c.enable");
}

TEST_F(Life, DestroyingDisablesAtOnceAndEveryRefReadsNullForGood) {
    const Ref<Probe> parent = &AddProbe("a");
    const Ref<Probe> child = &AddProbe("b", &parent->Owner());
    Probe::TakeCalls();

    parent->Owner().Destroy();
    // The whole tree is disabled before any of it is destroyed, so a component can still reach the
    // others while it is being disabled.
    EXPECT_EQ(Probe::TakeCalls(), "a.disable b.disable a.destroy b.destroy");
    RunFrames();
    // The new probe may get the memory just freed; a Ref that went by address alone would then
    // point to it.
    AddProbe("takes their memory");
    EXPECT_FALSE(parent || child);
    EXPECT_THROW(child->Position(), std::logic_error);
}

TEST_F(Life, DestroyingAndFreeingLetsGoOfTheMemoryAtOnce) {
    constexpr int ROOMS = 100;
    Object& group = Object::Create("group");
    for (int room = 0; room < ROOMS; ++room) Object::Create("room", &group);
    const Ref<Object> freed = &group;
    const std::int64_t held = HeapBytes();

    group.DestroyAndFree();
    // No frame has run since the call, so the Ref is cleared by the call itself.
    EXPECT_FALSE(freed);
    // Less the lists that the destruction itself grows.
    EXPECT_LE(HeapBytes(), held - ROOMS * static_cast<std::int64_t>(sizeof(Object)) / 2);
}

// The Ref is taken by value because a coroutine keeps its parameters across co_await; a reference
// could outlive what it names.
Routine FreeAfterAFrame(Ref<Object> doomed) {
    co_await NextFrame();
    doomed->DestroyAndFree();
}

TEST_F(Life, WhereAnythingMayStillPointIntoItFreeingWaitsForTheFrameToEndButARoutineMayFreeAtOnce) {
    Object* group = &Object::Create("group");
    Probe* room = &AddProbe("room", group);
    const Ref<Probe> calledInto = room;
    // Captures the pointers by value, since group is pointed at other objects further down.
    room->eachFrame = [group, room] {
        group->DestroyAndFree();
        EXPECT_EQ(room->Owner().Name(), "room");  // Read after a free, the sanitizer would stop here.
    };
    RunFrames();
    EXPECT_TRUE(TakeError("'group' is freed at the frame's end instead of at once: Probe of 'group/room' in it"));
    EXPECT_FALSE(calledInto);

    group = &Object::Create("group");
    const Ref<Probe> walkedOver = &AddProbe("room", group);
    {
        // While this snapshot lives, the objects it lists must stay readable, so freeing is put
        // off and the error names the walk.
        const Snapshot<Object*> walk = group->Children();
        group->DestroyAndFree();
        EXPECT_EQ(walk[0]->Name(), "room");
    }
    EXPECT_TRUE(TakeError("a walk over a list that may name it"));
    RunFrames();
    EXPECT_FALSE(walkedOver);

    group = &Object::Create("group");
    const Ref<Probe> byRoutine = &AddProbe("room", group);
    // The routine runs on a probe outside the group, so freeing the group does not end the routine
    // in the middle of its work.
    AddProbe("flow").Start(FreeAfterAFrame(group));
    RunFrames(2);
    EXPECT_FALSE(byRoutine);
}

TEST_F(Life, AComponentRunsOnceAFrameHoweverOftenItWasSwitched) {
    int frames = 0;
    Probe& probe = AddProbe("a");
    probe.eachFrame = [&] {
        ++frames;
        // Switching off and on during its own call must not put the probe in line for a second
        // call in the same frame.
        probe.SetEnabled(false);
        probe.SetEnabled(true);
    };
    RunFrames(3);
    EXPECT_EQ(frames, 3);
}

TEST_F(Life, AFailingComponentIsLoggedByNameAndTheOthersGoOn) {
    // Added first, so the failure has to be caught for the next probe to run.
    AddProbe("broken").eachFrame = [] { throw std::runtime_error("ouch"); };
    bool ran = false;
    AddProbe("sound").eachFrame = [&] { ran = true; };
    RunFrames();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(TakeError("Probe on 'broken': ouch"));
}

TEST_F(Life, ReparentingKeepsThePlaceInTheWorld) {
    Object& parent = Object::Create("parent");
    parent.SetLocal({.position = {10, 0}, .rotation = 90, .scale = {-2, 2}});
    Object& child = Object::Create("child");
    child.SetPosition({4, 6});
    child.SetParent(&parent);
    // The child's local place is worked out back through a turned and mirrored parent, so a small
    // rounding error is allowed.
    EXPECT_LT(Distance(child.Position(), {4, 6}), 1e-4f);

    parent.SetPosition({11, 0});
    EXPECT_LT(Distance(child.Position(), {5, 6}), 1e-4f);
    // A parent under its own child would close a circle, so it is refused.
    EXPECT_THROW(parent.SetParent(&child), std::logic_error);
}

TEST_F(Life, MessagesReachDisabledComponentsButNotInactiveObjects) {
    Object& top = AddProbe("top").Owner();
    Probe& middle = AddProbe("middle", &top);
    middle.SetEnabled(false);
    AddProbe("hidden", &middle.Owner()).Owner().SetActive(false);
    Probe::TakeCalls();

    EXPECT_TRUE(middle.Owner().SendUp("Ping", Vec2{}));
    EXPECT_TRUE(top.SendDown("Ping"));
    // The way up starts at the middle and the way down at the top. The disabled probe answers both
    // times, the one on the inactive object never.
    EXPECT_EQ(Probe::TakeCalls(), "middle.ping top.ping top.ping middle.ping");
    EXPECT_FALSE(top.Send("Unknown"));

    middle.Owner().Send("Set", 7);
    middle.Owner().Send("Set", 2.5f);
    // The 2.5 is refused and logged, not cut to 2, so 7 stays.
    EXPECT_EQ(middle.number, 7);
    EXPECT_TRUE(TakeError("argument of another type"));
}

Routine NoteAfter(Ref<Probe> probe, Wait wait, std::string call) {
    co_await wait;
    probe->Note(call);
}

Routine NoteTwice(Ref<Probe> probe) {
    co_await NoteAfter(probe, Seconds(0.1f), "one");
    co_await NoteAfter(probe, NextFrame(), "two");
}

TEST_F(Life, RoutinesWaitForTheirKindOfTimeAndEndWithDeactivation) {
    Probe& probe = AddProbe("a");
    RunFrames();
    Probe::TakeCalls();
    // Three waits side by side: two in a row on game time, one on real time, and one too long to
    // end before the probe is deactivated.
    probe.Start(NoteTwice(&probe));
    probe.Start(NoteAfter(&probe, RealSeconds(0.5f), "real"));
    probe.Start(NoteAfter(&probe, Seconds(1), "never"));

    // At scale 0 game time stands still, so in two seconds only the real wait ends.
    Clock::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(Probe::TakeCalls(), "a.real");
    Clock::SetScale(1);
    // At sixty frames a second 0.1 seconds are six frames: nothing after five, "one" on the sixth,
    // and "two" a frame later.
    for (const auto& [frames, calls] : {std::pair{5, ""}, {1, "a.one"}, {1, "a.two"}}) {
        RunFrames(frames);
        EXPECT_EQ(Probe::TakeCalls(), calls);
    }

    // Deactivation ends the last routine for good; activating again does not resume it.
    probe.Owner().SetActive(false);
    probe.Owner().SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(Probe::TakeCalls(), "a.disable a.enable");
}

TEST_F(Life, ASceneReplacesAllButWhatIsKeptAndTellsOfItBeforeItsFirstFrame) {
    WriteData("scenes/One.yaml", "new: {components: {Probe: }}");
    AddProbe("old");
    Probe& kept = AddProbe("kept");
    kept.Owner().KeepAcrossScenes();
    Scenes::OnLoaded(kept, [&](const std::string& scene, LoadMode) { kept.Note(scene); });
    RunFrames();
    Probe::TakeCalls();

    Scenes::Load("One");
    RunFrames();
    // The old scene is gone before the new one is created, and the listener hears of it after
    // enable but before the first frame.
    EXPECT_EQ(Probe::TakeCalls(), "old.disable old.destroy new.create new.enable kept.One new.first");

    Scenes::Load("One", LoadMode::ADDITIVE);
    RunFrames();
    // The kept probe, and one from each of the two loads.
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 3);
}

}  // namespace
}  // namespace skarvel
