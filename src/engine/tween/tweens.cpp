/*
 * Keeps a per-run list of shared timelines and drives it. The starting functions append to the
 * list and hand out weak handles, the bulk operations pick entries by id or target, and the two
 * loop functions advance the entries by a step or a frame. A timeline that is no longer standalone
 * stays in the list, skipped by every walk, until RunFrame erases it.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <vector>

#include "engine/base/clock.h"
#include "engine/base/per_run.h"
#include "engine/tween/timeline.h"

namespace skarvel {
namespace {

/// In the order of their making. Only the engine's loop takes any out, so a walk by index survives every callback.
struct Running {
    std::vector<std::shared_ptr<Timeline>> timelines;
};

Tween Run(std::shared_ptr<Timeline> timeline) {
    // The list keeps the shared pointer, while the handle only gets a weak one made from the
    // stored element.
    return Tween(PerRun<Running>().timelines.emplace_back(std::move(timeline)));
}

/// Tweens that `act` brings into being are left out.
template <class Test, class Act>
void ForEach(Test test, Act act) {
    const auto& timelines = PerRun<Running>().timelines;
    // The count is fixed before the walk, which is what leaves out tweens appended by a callback.
    // Appending may move the vector's storage, so the walk goes by index and refers to the
    // timeline itself, not to its list entry.
    for (size_t index = 0, count = timelines.size(); index < count; ++index) {
        Timeline& timeline = *timelines[index];
        if (timeline.IsStandalone() && test(timeline)) std::invoke(act, timeline);
    }
}

auto WithId(std::string_view id) {
    return [id](const Timeline& timeline) { return timeline.m_Settings.id == id; };
}

auto WithTarget(const Tracked& target) {
    // Targets are compared by address, so an equal but different object does not match.
    return [&target](const Timeline& timeline) { return timeline.m_Settings.target == &target; };
}

void Advance(bool stepped, float scaledSeconds) {
    ForEach(
        [stepped](const Timeline& timeline) { return timeline.IsPlaying() && timeline.m_Settings.stepped == stepped; },
        [scaledSeconds](Timeline& timeline) {
            const float seconds = timeline.m_Settings.unscaled ? Clock::FRAME_SECONDS : scaledSeconds;
            // When the scaled time is zero, scaled tweens are not advanced at all, while unscaled
            // ones go on.
            if (seconds > 0) timeline.Advance(seconds);
        });
}

}  // namespace

void Tweens::Kill(std::string_view id) {
    ForEach(WithId(id), &Timeline::Kill);
}

void Tweens::Kill(const Tracked& target) {
    ForEach(WithTarget(target), &Timeline::Kill);
}

void Tweens::KillAll() {
    ForEach([](const Timeline&) { return true; }, &Timeline::Kill);
}

void Tweens::Complete(const Tracked& target) {
    ForEach(WithTarget(target), &Timeline::Complete);
}

void Tweens::Pause(std::string_view id) {
    ForEach(WithId(id), &Timeline::Pause);
}

void Tweens::Pause(const Tracked& target) {
    ForEach(WithTarget(target), &Timeline::Pause);
}

void Tweens::Play(std::string_view id) {
    ForEach(WithId(id), &Timeline::Play);
}

void Tweens::Play(const Tracked& target) {
    ForEach(WithTarget(target), &Timeline::Play);
}

void Tweens::Rewind(const Tracked& target) {
    const auto& timelines = PerRun<Running>().timelines;
    // Newest first, so that the oldest start value is written last. After moves from 0 to 5 and
    // from 5 to 9, this order restores 5 and then 0; the other would end at 5. Counting down
    // inside the test also copes with an empty list.
    for (size_t index = timelines.size(); index-- > 0;) {
        Timeline& timeline = *timelines[index];
        if (timeline.IsStandalone() && timeline.Touches(target)) timeline.Rewind();
    }
}

Tween Tweens::Start(const Component& owner, const Tracked& subject, std::unique_ptr<Change> change, float seconds) {
    return Run(std::make_shared<Timeline>(owner, subject, std::move(change), seconds))
        .Target(subject)
        .Easing(Ease::OUT_QUAD);
}

void Tweens::RunStep() {
    Advance(true, Clock::STEP_SECONDS);
}

void Tweens::RunFrame() {
    Advance(false, Clock::Delta());
    // Erasing waits until the walk is over, because taking an entry out during it would shift the
    // indexes.
    std::erase_if(PerRun<Running>().timelines, [](const auto& timeline) { return !timeline->IsStandalone(); });
}

Tween Component::NewSequence() const {
    return Run(std::make_shared<Timeline>(*this, *this, nullptr, 0.0f));
}

Tween Component::After(float seconds, Tween::Action action) const {
    // The wait has to come before the call, which is placed at the end of what is built so far:
    // after a wait of 2 seconds it lands at 2.
    return NewSequence().Unscaled().Wait(seconds).Call(std::move(action));
}

}  // namespace skarvel
