/*
 * Waits for the movie to load, starts it, and from the next update on looks up its current frame
 * in `m_Lookup`.
 */
#include "objects/animation/movie_clip_events.h"

#include "engine/anim/movie_clip.h"
#include "engine/scene/schema.h"

namespace skarvel {

void MovieClipEvents::FrameEvent::Describe(Schema<FrameEvent>& schema) {
    schema.Field("m_Frame", &FrameEvent::m_Frame).Field("m_List", &FrameEvent::m_List);
}

void MovieClipEvents::Describe(Schema<MovieClipEvents>& schema) {
    schema.Field("bakedMovie", &MovieClipEvents::bakedMovie).Field("m_FrameEvents", &MovieClipEvents::m_FrameEvents);
}

void MovieClipEvents::OnFirstFrame() {
    // If two entries name the same frame, the later one replaces the earlier.
    for (const FrameEvent& event : m_FrameEvents) m_Lookup[event.m_Frame] = event.m_List;
}

void MovieClipEvents::OnFrame() {
    if (!bakedMovie || !bakedMovie->IsLoaded()) return;
    if (!std::exchange(m_Began, true)) return bakedMovie->Play();
    // Extracting removes the entry before it fires, so a movie that rests on a frame or returns to
    // it does not fire it again.
    if (const auto due = m_Lookup.extract(bakedMovie->CurrentFrame())) due.mapped().Invoke();
}

}  // namespace skarvel
