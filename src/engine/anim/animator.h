#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animated.h"
#include "engine/anim/state_name.h"
#include "engine/anim/track.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

struct Controller;

/// A controller with its paths followed from the animator's object, so that a wrong one fails when data is read.
struct BoundController {
    const Controller* controller = nullptr;
    std::vector<Ref<Tracked>> targets;  ///< By channel.
    std::vector<Event> events;          ///< By call; unbound for a plain message to the own object.
};
void ReadValue(const DataNode& node, BoundController& bound);
void RemapValue(const Remap& remap, BoundController& bound);

/// Plays a state machine of clips on its object and that object's children (see `docs/animation.md`). Disabling the
/// component freezes it; deactivating the object takes it back to its first state.
class Animator : public Component, private Animated {
public:
    static void Describe(Schema<Animator>& schema);

    /// Starts the state, unless it is the current one. An unknown state or parameter is logged as an error.
    void Play(StateName state);
    /// Always starts it, `share` of the way into its clip.
    void Play(StateName state, float share);
    void SetBool(std::string_view parameter, bool value) { SetInteger(parameter, value); }
    void SetInteger(std::string_view parameter, int value);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view parameter) { SetInteger(parameter, 1); }
    /// Back to the first state, the parameters' first values and every animated property as it was made, sprites
    /// too, so that nothing of an earlier state shows in the first one.
    void Rebind();

    // Code names a state or a parameter through a constant of `engine/anim/animator_names.h`, never as text, so that
    // a misspelt one stops the game as it starts.
    void Play(const char* state) = delete;
    void Play(const char* state, float share) = delete;
    void SetBool(const char* parameter, bool value) = delete;
    void SetInteger(const char* parameter, int value) = delete;
    void SetTrigger(const char* parameter) = delete;
    bool IsIn(const char* state) const = delete;

    bool HasState(StateName state) const;
    bool IsIn(StateName state) const { return CurrentState() == state; }
    StateName CurrentState() const;
    float ClipSeconds() const;
    /// How many times the current clip has played: 0.5 half way, 1 or more once it has reached its end.
    float NormalizedTime() const;

    float speed = 1;
    bool unscaled = false;  ///< Plays on while the game is paused.

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    bool Advance() override;

    void PlayNamed(const std::string& state) { Play(state); }
    bool HasStateNamed(const std::string& state) const { return HasState(state); }
    const Controller& Machine() const;
    std::vector<int>& Parameters();
    void Enter(size_t state, float share);
    void TakeTransition();
    void MakeCalls(double fromSeconds);
    void MakeCall(size_t call);
    void Pose();
    void ApplyTrack(const Track* track, size_t channel, double seconds);

    BoundController m_Bound;
    std::vector<int> m_Parameters;
    std::vector<std::unique_ptr<Track>> m_RestPose;  ///< By channel.
    size_t m_State = 0;
    size_t m_PosedState = 0;
    double m_Seconds = 0;
    bool m_JustEntered = true;
    bool m_Changed = false;  ///< A state or a parameter was set during this update.
};

}  // namespace skarvel
