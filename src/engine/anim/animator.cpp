/*
 * Plays the states of a controller on the targets bound to this object. Each Advance may take a
 * transition, then moves the clock, makes the clip calls that have come due and poses the targets.
 * Targets and events are matched to the controller's channels and calls by index. Advance returns
 * false once only an outside change could matter, and Enter and SetInteger wake the animator
 * again.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/anim/controller.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/message_name.h"
#include "engine/scene/schema.h"

namespace skarvel {
namespace {

/// Six frames of 1/60 s must reach 0.1 s, however either is rounded.
constexpr double SLACK_SECONDS = 1e-5;

// A name without a dot is sent to the owner as a message; one with a dot is resolved to an event
// when the controller is read.
bool IsPlainMessage(const DataNode& call) {
    return call.Text().find('.') == std::string::npos;
}

}  // namespace

void ReadValue(const DataNode& node, BoundController& bound) {
    bound = {&Controller::Named(node), {}, {}};
    for (const Controller::Channel& channel : bound.controller->channels)
        bound.targets.emplace_back(&channel.example->Resolve(channel.path));
    for (const DataNode* call : bound.controller->calls) {
        if (!IsPlainMessage(*call)) {
            bound.events.push_back(call->Inner("[./" + call->Text() + "]").As<Event>());
            continue;
        }
        CheckSomethingAnswers(*call, call->Text(), "clip event");
        // An unbound event holds the place of a plain message, so that one index serves both the
        // calls and the events. MakeCall tells the two apart by IsBound.
        bound.events.emplace_back();
    }
}

void RemapValue(const Remap& remap, BoundController& bound) {
    RemapValue(remap, bound.targets);
    RemapValue(remap, bound.events);
}

void Animator::Describe(Schema<Animator>& schema) {
    schema.Field("controller", &Animator::m_Bound).Field("speed", &Animator::speed);
    schema.Field("unscaled", &Animator::unscaled).Method("Rebind", &Animator::Rebind);
    schema.MethodWith("Play", &Animator::PlayNamed).Accepting(&Animator::HasStateNamed);
    schema.MethodWith<std::string_view>("SetTrigger", &Animator::SetTrigger);
}

void Animator::Play(StateName state) {
    if (!IsIn(state)) Play(state, 0);
}

void Animator::Play(StateName state, float share) {
    if (!HasState(state)) return Log::Error("The animator '{}' has no state '{}'", Machine().name, state.Text());
    Enter(Machine().FindState(state), share);
}

void Animator::SetInteger(std::string_view parameter, int value) {
    const size_t index = Machine().FindParameter(parameter);
    // Parameters() fills m_Parameters on first use, so this test has to come before the write
    // below.
    if (index == Parameters().size())
        return Log::Error("The animator '{}' has no parameter '{}'", Machine().name, parameter);
    m_Parameters[index] = value;
    m_Changed = true;
    Wake(*this);
}

void Animator::Rebind() {
    // An empty list makes Parameters() read the initial values again.
    m_Parameters.clear();
    for (size_t channel = 0; channel < m_RestPose.size(); ++channel) ApplyTrack(m_RestPose[channel].get(), channel, 0);
    Enter(0, 0);
}

bool Animator::HasState(StateName state) const {
    return Machine().FindState(state) < Machine().states.size();
}

StateName Animator::CurrentState() const {
    return Machine().states[m_State].name;
}

float Animator::ClipSeconds() const {
    return Machine().states[m_State].seconds;
}

float Animator::NormalizedTime() const {
    // The clock is not wrapped for loops, so two and a half passes give 2.5. A state without
    // length counts as finished.
    return ClipSeconds() > 0 ? static_cast<float>((m_Seconds + SLACK_SECONDS) / ClipSeconds()) : 1;
}

void Animator::OnCreate() {
    const auto& channels = Machine().channels;
    // Keeps the values from before the clips overwrite them, for Rebind and for channels that a
    // new state does not drive.
    for (size_t index = 0; index < channels.size(); ++index)
        m_RestPose.push_back(channels[index].example->Capture(*m_Bound.targets[index]));
}

void Animator::OnEnable() {
    Wake(*this);
    Pose();
}

void Animator::OnDisable() {
    // Switching off the component alone keeps the pose; only an inactive object goes back to rest
    // and to its first state.
    if (!Owner().IsActive()) Rebind();
}

bool Animator::Advance() {
    const float seconds = (unscaled ? Clock::FRAME_SECONDS : Clock::Delta()) * speed;
    // Cleared before the transition is tried, because Enter sets it again and the result below
    // must see that.
    m_Changed = false;
    TakeTransition();

    // A state's first update shows its first moment, and makes the calls that lie exactly there.
    const bool justEntered = std::exchange(m_JustEntered, false);
    // MakeCalls adds one slack to each end, so a state entered at 0 covers -0.00001 to 0.00001 and
    // a cue at exactly 0 is made.
    const double before = justEntered ? m_Seconds - 2 * SLACK_SECONDS : m_Seconds;
    if (!justEntered) m_Seconds += std::max(seconds, 0.0f);
    const Controller::State& state = Machine().states[m_State];
    if (!state.cues.empty()) MakeCalls(before);
    // A call may have disabled the animator, and OnDisable may have put back the rest pose, which
    // must not be painted over.
    if (IsRunning()) Pose();

    const auto isNotDue = [&](const auto& transition) { return before < transition.afterShare * state.seconds; };
    // Comparing the time before this step grants one more update after a mark is passed, and in
    // that update TakeTransition can act on it. If a call entered another state, `state` still
    // means the old one and m_Changed keeps the animator awake.
    return state.loop || m_Changed || before < state.seconds || std::ranges::any_of(state.transitions, isNotDue);
}

const Controller& Animator::Machine() const {
    if (!m_Bound.controller) throw std::logic_error("the animator has no controller");
    return *m_Bound.controller;
}

std::vector<int>& Animator::Parameters() {
    if (m_Parameters.empty())
        for (const Controller::Parameter& parameter : Machine().parameters) m_Parameters.push_back(parameter.initial);
    return m_Parameters;
}

void Animator::Enter(size_t state, float share) {
    m_State = state;
    // A share of 0.25 starts a 2 s state at 0.5 s.
    m_Seconds = share * ClipSeconds();
    m_JustEntered = m_Changed = true;
    Wake(*this);
}

void Animator::TakeTransition() {
    const auto holds = [this](const Controller::Condition& condition) {
        const int value = Parameters()[condition.parameter];
        // Both bounds count as inside. With min and max at 2, the condition holds for 2 alone, or
        // negated for everything but 2.
        return (value >= condition.min && value <= condition.max) != condition.negated;
    };
    // The first transition that qualifies wins, so their order is their priority.
    for (const Controller::Transition& transition : Machine().states[m_State].transitions) {
        if (!std::ranges::all_of(transition.conditions, holds) || NormalizedTime() < transition.afterShare) continue;
        // Triggers are used up only by the transition taken; one that fails another condition
        // leaves them set for later.
        for (const Controller::Condition& condition : transition.conditions)
            if (Machine().parameters[condition.parameter].isTrigger) m_Parameters[condition.parameter] = 0;
        return Enter(transition.to, 0);
    }
}

void Animator::MakeCalls(double fromSeconds) {
    const Controller::State& state = Machine().states[m_State];
    const double from = fromSeconds + SLACK_SECONDS;
    const double to = m_Seconds + SLACK_SECONDS;
    const auto passOf = [&](double seconds) {
        return state.loop && state.seconds > 0 ? static_cast<int>(seconds / state.seconds) : 0;
    };
    // Covers each pass of a loop that the step touches. In a 1 s loop, a step from 0.95 to 1.05
    // makes a cue at 0.98 in pass 0 and one at 0.02 in pass 1, due at 1.02.
    for (int pass = passOf(from); pass <= passOf(to); ++pass) {
        for (const Controller::Cue& cue : state.cues) {
            const double due = pass * static_cast<double>(state.seconds) + cue.seconds;
            // The start is left out and the end counted, so a cue on the border of two steps is
            // made once.
            if (due > from && due <= to) MakeCall(cue.call);
            // The call may have entered a state or disabled the animator, and the remaining cues
            // belong to what was left.
            if (m_JustEntered || !IsRunning()) return;
        }
    }
}

void Animator::MakeCall(size_t call) {
    if (m_Bound.events[call].IsBound()) return m_Bound.events[call].Invoke();
    const std::string& message = Machine().calls[call]->Text();
    if (!Owner().Send(message)) Log::Error("Nothing on {} answers the clip event '{}'", Owner().Path(), message);
}

void Animator::Pose() {
    const auto& states = Machine().states;
    const Controller::State& state = states[m_State];
    // Channels that the last posed state drove and this one does not would keep their final value,
    // so they return to rest unless their track holds when left.
    if (const size_t left = std::exchange(m_PosedState, m_State); left != m_State) {
        for (const auto& [channel, track] : states[left].tracks) {
            const Track& rest = *m_RestPose[channel];
            if (!rest.HoldsWhenLeft() &&
                std::ranges::count(state.tracks, channel, &Controller::ChannelTrack::channel) == 0)
                ApplyTrack(&rest, channel, 0);
        }
    }
    const double now = m_Seconds + SLACK_SECONDS;
    const double seconds = state.loop && state.seconds > 0 ? std::fmod(now, state.seconds) : now;
    for (const auto& [channel, track] : state.tracks) ApplyTrack(track.get(), channel, seconds);
}

void Animator::ApplyTrack(const Track* track, size_t channel, double seconds) {
    // Skips a channel whose target is null or which has no rest track.
    if (Tracked* target = m_Bound.targets[channel]; target && track) track->Apply(*target, static_cast<float>(seconds));
}

}  // namespace skarvel
