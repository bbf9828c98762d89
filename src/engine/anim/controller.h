#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/state_name.h"
#include "engine/anim/track.h"
#include "engine/data/data_node.h"

namespace skarvel {

/// A state machine of clips from `data/animators/`, shared by all the animators that name it.
struct Controller {
    struct Parameter {
        std::string name;
        int initial = 0;
        bool isTrigger = false;
    };

    /// Holds while a parameter lies within `min`..`max`, or outside when `negated`.
    struct Condition {
        size_t parameter = 0;
        int min = 1;
        int max = 1;
        bool negated = false;
    };

    struct Transition {
        size_t to = 0;
        std::vector<Condition> conditions;
        float afterShare = 0;  ///< Of the clip.
    };

    /// A property of one object that some state animates.
    struct Channel {
        DataNode path;
        std::string property;
        const Track* example = nullptr;
    };

    struct ChannelTrack {
        size_t channel;
        std::unique_ptr<Track> track;
    };

    struct Cue {
        float seconds;
        size_t call;
    };

    struct State {
        std::string name;
        std::uint64_t hash = 0;
        float seconds = 0;
        bool loop = false;
        std::vector<ChannelTrack> tracks;
        std::vector<Cue> cues;  ///< In the order of time.
        std::vector<Transition> transitions;
    };

    static const Controller& Named(const DataNode& name);
    static std::vector<std::string> Names();

    /// These give the list's size for a name that is not in it.
    size_t FindState(StateName state) const;
    size_t FindParameter(std::string_view parameter) const;

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<State> states;
    std::vector<Channel> channels;
    std::vector<const DataNode*> calls;
};

}  // namespace skarvel
