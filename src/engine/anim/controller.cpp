/*
 * Builds a Controller from its data the first time it is named and hands out the kept one
 * afterwards. ControllerReader does the building in fixed steps: it gathers a definition together
 * with its bases, then reads the states, then the transitions, because each step looks up indices
 * that the one before has settled. The last part checks the names that code declares against the
 * keys of the definitions, without building any controller. Both paths share one per-run
 * Controllers.
 */
#include "engine/anim/controller.h"

#include <algorithm>
#include <functional>
#include <limits>

#include "engine/anim/animator_names.h"
#include "engine/anim/flipbook.h"
#include "engine/base/per_run.h"
#include "engine/base/strings.h"
#include "engine/data/data_library.h"
#include "engine/data/read_value.h"

namespace skarvel {
namespace {

// A loaded controller's `calls` point at nodes found through `library`, so the nodes must outlive
// it. The order of the members sees to that: `loaded` is destroyed first.
struct Controllers {
    DataLibrary library{"animators"};
    NameMap<Controller> loaded;
};

/// The items of a list, or the one value written in its place.
std::span<const DataNode> OneOrMore(const DataNode& node) {
    // The span refers to `node` itself or to its items and copies nothing, so addresses taken from
    // it last as long as the node's data.
    return node.IsText() ? std::span(&node, 1) : std::span(node.Items());
}

// Reads one controller within its constructor, after which `m_Controller` is complete and can be
// moved out. The code after a Fail counts on Fail not returning.
class ControllerReader {
public:
    explicit ControllerReader(const DataNode& name) {
        m_Controller.name = name.Text();
        Gather(name);
        if (m_States.empty()) name.Fail("the animator '" + name.Text() + "' has no states");
        for (const DataNode* state : m_States) ReadState(*state);
        for (const DataNode* transition : m_Transitions) ReadTransition(*transition);
        // "next" is short for a transition without conditions at the end of the clip, a share of
        // 1. It is added last, so it stands behind the transitions that the data lists for the
        // state.
        for (size_t index = 0; index < m_States.size(); ++index) {
            if (const DataNode* next = m_States[index]->Find("next"))
                m_Controller.states[index].transitions.push_back({StateIndex(*next), {}, 1});
        }
    }

    Controller m_Controller;

private:
    /// Lays a definition over those that it is based on.
    void Gather(const DataNode& name) {
        const DataNode* definition = PerRun<Controllers>().library.Find(name.Text());
        if (!definition) name.Fail("unknown animator '" + name.Text() + "'");
        // A definition has at most one base, so meeting the same node again means that the chain
        // has closed on itself. Without this check the recursion would not end.
        if (std::ranges::count(m_Definitions, definition) > 0) name.Fail("an animator cannot be based on itself");
        m_Definitions.push_back(definition);

        definition->AllowOnlyKeys({"base", "parameters", "states", "transitions"});
        // The base goes first, so that this definition's states can replace the base's, and its
        // transitions come after the base's.
        if (const DataNode* base = definition->Find("base")) Gather(*base);
        if (const DataNode* parameters = definition->Find("parameters"))
            for (const DataNode& parameter : parameters->Entries()) ReadParameter(parameter);
        if (const DataNode* states = definition->Find("states"))
            for (const DataNode& state : states->Entries()) AddOrReplace(state);
        if (const DataNode* transitions = definition->Find("transitions"))
            for (const DataNode& transition : transitions->Items()) m_Transitions.push_back(&transition);
    }

    // A replaced state keeps its place in the list, so a base's first state stays first even when
    // a derived definition rewrites it. The replacement is whole: keys that only the base's
    // version has are not merged in.
    void AddOrReplace(const DataNode& state) {
        const auto namesake = std::ranges::find(m_States, state.Key(), &DataNode::Key);
        (namesake == m_States.end() ? m_States.emplace_back() : *namesake) = &state;
    }

    void ReadParameter(const DataNode& node) {
        const bool isTrigger = node.Text() == "trigger";
        // Every kind of parameter is kept as an int: a trigger starts at 0, a number at its value
        // and a flag at 0 or 1.
        const int initial = isTrigger ? 0 : ParseInt(node.Text()) ? node.As<int>() : node.As<bool>();
        m_Controller.parameters.push_back({node.Key(), initial, isTrigger});
    }

    void ReadState(const DataNode& node) {
        node.AllowOnlyKeys({"frames", "fps", "length", "loop", "next", "events", "keys"});
        Controller::State& state = m_Controller.states.emplace_back();
        state.name = node.Key();
        state.hash = StateName(state.name).Hash();
        state.loop = node.Get("loop", false);

        if (node.Find("frames")) AddTrack(state, "frames", node);
        if (const DataNode* keys = node.Find("keys"))
            for (const DataNode& entry : keys->Entries()) AddTrack(state, entry.Key(), entry);
        if (const DataNode* events = node.Find("events"))
            for (const DataNode& entry : events->Entries()) AddCues(state, entry, ReadFps(node));
        // The sort is stable so that calls at the same moment keep the order in which the data
        // lists them.
        std::ranges::stable_sort(state.cues, {}, &Controller::Cue::seconds);
        // Until here `seconds` has grown to the latest end of a track or time of a cue. A "length"
        // replaces that, even with a shorter time, so it must be read after both.
        state.seconds = node.Get("length", state.seconds);
    }

    // Splits the key at its last dot: "arm.hand.alpha" gives the path "./arm.hand" and the
    // property "alpha". A key without a dot gives the path "./" and is the property as a whole,
    // since npos + 1 wraps round to 0.
    void AddTrack(Controller::State& state, std::string_view key, const DataNode& keys) {
        const size_t dot = key.rfind('.');
        const std::string path = dot == key.npos ? "./" : "./" + std::string(key.substr(0, dot));
        const std::string property(key.substr(dot + 1));
        std::unique_ptr<Track> track = Track::Read(property, keys);

        auto& channels = m_Controller.channels;
        const auto isSame = [&](const auto& other) { return other.path.Text() == path && other.property == property; };
        const size_t channel = std::ranges::find_if(channels, isSame) - channels.begin();
        // States that animate the same property of the same object share one channel, so a channel
        // index means the same in each state. `example` is the first such track; it stays valid
        // when the lists grow or move, because the track itself lives on the heap.
        if (channel == channels.size()) channels.push_back({keys.Inner(path), property, track.get()});

        state.seconds = std::max(state.seconds, track->Seconds());
        state.tracks.push_back({channel, std::move(track)});
    }

    // The key is a time in seconds, or a frame number after an "f": at 12 fps, "f6" gives 6 / 12 =
    // 0.5 seconds. Each call gets a cue of its own, which holds the call's index in the
    // controller's list.
    void AddCues(Controller::State& state, const DataNode& calls, float fps) {
        const bool isFrame = calls.Key().starts_with('f');
        const float seconds = calls.Inner(calls.Key().substr(isFrame)).As<float>() / (isFrame ? fps : 1);
        state.seconds = std::max(state.seconds, seconds);
        for (const DataNode& call : OneOrMore(calls)) {
            state.cues.push_back({seconds, m_Controller.calls.size()});
            m_Controller.calls.push_back(&call);
        }
    }

    void ReadTransition(const DataNode& node) {
        node.AllowOnlyKeys({"from", "to", "when", "after"});
        Controller::Transition transition{StateIndex(node["to"]), {}, node.Get("after", 0.0f)};
        if (const DataNode* when = node.Find("when"))
            for (const DataNode& condition : OneOrMore(*when))
                transition.conditions.push_back(ReadCondition(condition));

        const DataNode& from = node["from"];
        // Only a plain "any" has this meaning; inside a list it would be looked up as the name of
        // a state.
        if (from.IsText() && from.Text() == "any") return AddFromAnyState(transition);
        for (const DataNode& state : OneOrMore(from))
            m_Controller.states[StateIndex(state)].transitions.push_back(transition);
    }

    /// Only a trigger may restart the state that it leads to: a flag would do so every frame.
    void AddFromAnyState(const Controller::Transition& transition) {
        const bool triggered = std::ranges::any_of(transition.conditions, [this](const auto& condition) {
            return m_Controller.parameters[condition.parameter].isTrigger;
        });
        // Without a trigger the target state itself is left out; with one, it gets the transition
        // too.
        for (size_t state = 0; state < m_Controller.states.size(); ++state)
            if (triggered || state != transition.to) m_Controller.states[state].transitions.push_back(transition);
    }

    // Brings each way of writing a condition down to one range and a negation. "n > 3" becomes
    // "not within LOWEST..3" and "n < 3" becomes "not within 3..HIGHEST", so no bound is ever
    // moved by one, which could overflow. A name alone means "not within 0..0", that is, anything
    // but zero.
    Controller::Condition ReadCondition(const DataNode& node) const {
        constexpr int LOWEST = std::numeric_limits<int>::min();
        constexpr int HIGHEST = std::numeric_limits<int>::max();
        const std::vector<std::string> words = Split(node.Text(), ' ');
        if (words.size() == 1) return {ParameterIndex(node, words[0]), 0, 0, true};
        if (words.size() == 2 && words[0] == "not") return {ParameterIndex(node, words[1]), 0, 0, false};
        if (words.size() == 3) {
            const size_t parameter = ParameterIndex(node, words[0]);
            const std::string& sign = words[1];
            const int number = node.Inner(words[2]).As<int>();
            if (sign == "==" || sign == "!=") return {parameter, number, number, sign == "!="};
            if (sign == ">=" || sign == "<") return {parameter, number, HIGHEST, sign == "<"};
            if (sign == "<=" || sign == ">") return {parameter, LOWEST, number, sign == ">"};
        }
        node.Fail("'" + node.Text() + "' is no condition");
    }

    size_t ParameterIndex(const DataNode& node, const std::string& name) const {
        const size_t index = m_Controller.FindParameter(name);
        if (index == m_Controller.parameters.size()) node.Fail("unknown parameter '" + name + "'");
        return index;
    }

    // Works only once all states have been read, as it searches the controller's finished list.
    size_t StateIndex(const DataNode& name) const {
        const size_t index = m_Controller.FindState(name.Text());
        if (index == m_Controller.states.size()) name.Fail("unknown state '" + name.Text() + "'");
        return index;
    }

    std::vector<const DataNode*> m_Definitions;
    std::vector<const DataNode*> m_States;
    std::vector<const DataNode*> m_Transitions;
};

}  // namespace

const Controller& Controller::Named(const DataNode& name) {
    auto& loaded = PerRun<Controllers>().loaded;
    // The entry is made only after the reader has finished, so a definition that fails to read
    // leaves nothing half-made in the map.
    if (!loaded.contains(name.Text())) loaded.emplace(name.Text(), std::move(ControllerReader(name).m_Controller));
    return loaded.at(name.Text());
}

std::vector<std::string> Controller::Names() {
    return PerRun<Controllers>().library.Names();
}

// Compares hashes, not text, so any two ways of writing a state that share a hash find the same
// one.
size_t Controller::FindState(StateName state) const {
    return std::ranges::find(states, state.Hash(), &State::hash) - states.begin();
}

size_t Controller::FindParameter(std::string_view parameter) const {
    return std::ranges::find(parameters, parameter, &Parameter::name) - parameters.begin();
}

namespace {

/// Whether some definition lists a key of its `section` that `lists` accepts. A controller holds the states and
/// parameters of its definition and of those it is based on, and each of these is a definition too, so this is
/// whether any controller holds it. Only the definitions whose text mentions `word` are parsed, which keeps this
/// check of the code's names cheap.
bool AnyDefinitionLists(std::string_view section, std::string_view word,
                        const std::function<bool(std::string_view)>& lists) {
    DataLibrary& library = PerRun<Controllers>().library;
    return std::ranges::any_of(library.NamesMentioning(word), [&](const std::string& name) {
        // The names come from the library itself, so Find is used without a check; a definition
        // that lacks the section counts as not listing the name.
        const DataNode* entries = library.Find(name)->Find(section);
        return entries &&
               std::ranges::any_of(entries->Entries(), [&](const DataNode& entry) { return lists(entry.Key()); });
    });
}

// The kind is a local static because constants at namespace scope use it before main, in an order
// that is not fixed between source files. It is made when the first of them asks for it.
const NameKind& States() {
    static const NameKind kind(
        "animator state", "data/animators",
        [](std::string_view name) {
            // Every way of writing the state ends with its last part.
            const std::string_view lastPart = name.substr(name.rfind('.') + 1);
            // The last part only narrows down which definitions are parsed; the match itself is
            // made on the StateName of the full name.
            return AnyDefinitionLists("states", lastPart, [state = StateName(name)](std::string_view key) {
                return StateName(key) == state;
            });
        },
        NameCheck::AFTER_FIRST_PICTURE);
    return kind;
}

const NameKind& Parameters() {
    static const NameKind kind(
        "animator parameter", "data/animators",
        [](std::string_view name) {
            // A parameter has to match its key letter for letter, just as FindParameter compares
            // it.
            return AnyDefinitionLists("parameters", name, [name](std::string_view key) { return key == name; });
        },
        NameCheck::AFTER_FIRST_PICTURE);
    return kind;
}

}  // namespace

AnimatorState::AnimatorState(const char* text) : CodeName(States(), text), m_State(text) {}

AnimatorParameter::AnimatorParameter(const char* text) : CodeName(Parameters(), text) {}

}  // namespace skarvel
