/*
 * Records what happens to a component during a test and hands the record over as one string.
 * Probes are put on objects by code or by template data, the engine or an event calls them, and
 * every call goes through one journal kept for the run, so the order across several objects shows.
 * Taking the calls empties the journal for the next check.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component_type.h"
#include "engine/scene/message_name.h"
#include "support/engine_test.h"

namespace skarvel {

/// Writes down each call that it gets, as "object.call".
class Probe : public Component {
public:
    static void Describe(Schema<Probe>& schema) {
        schema.Field("number", &Probe::number)
            .Field("other", &Probe::other)
            .Field("event", &Probe::event)
            .Field("message", &Probe::message)
            .Method("Ping", &Probe::Ping)
            .MethodWith("Set", &Probe::Set);
    }

    /// The calls since the last time, joined by blanks.
    static std::string TakeCalls() { return std::exchange(PerRun<Journal>().calls, {}); }

    void Note(const std::string& call) const {
        std::string& calls = PerRun<Journal>().calls;
        // The blank goes in only before later entries: creating and enabling an object named a
        // gives "a.create a.enable".
        calls += (calls.empty() ? "" : " ") + Owner().Name() + "." + call;
    }

    int number = 0;
    Ref<Probe> other;
    Event event;
    MessageName message;
    std::function<void()> eachFrame;

private:
    struct Journal {
        std::string calls;
    };

    void Ping() { Note("ping"); }
    void Set(int value) { number = value; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override {
        // Calling an empty std::function throws, so a probe without a callback skips its frame.
        if (eachFrame) eachFrame();
    }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() { ComponentTypes::Add<Probe>(); }

    static Probe& AddProbe(const std::string& name, Object* parent = nullptr) {
        return Object::Create(name, parent).Add<Probe>();
    }
};

}  // namespace skarvel
