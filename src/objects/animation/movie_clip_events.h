#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

class MovieClip;

/// Starts a movie and fires events as it reaches their frames, each only once.
class MovieClipEvents : public Component {
public:
    struct FrameEvent {
        static void Describe(Schema<FrameEvent>& schema);

        int m_Frame = 0;
        Event m_List;
    };

    static void Describe(Schema<MovieClipEvents>& schema);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<MovieClip> bakedMovie;
    std::vector<FrameEvent> m_FrameEvents;
    std::map<int, Event> m_Lookup;
    bool m_Began = false;
};

}  // namespace skarvel
