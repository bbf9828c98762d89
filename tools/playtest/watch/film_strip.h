#pragma once

#include <string>

#include "engine/render/picture.h"

namespace skarvel {

/// Several frames side by side in one picture, each at a third of the window's size, for judging motion.
class FilmStrip {
public:
    FilmStrip(std::string path, int count, int framesApart);

    /// Call once a frame. It writes the file when the last frame is in, and is then finished.
    void NoteFrame();
    bool IsFinished() const { return m_Taken == m_Count; }

private:
    void Paste(const Picture& frame);

    std::string m_Path;
    int m_Count;
    int m_FramesApart;
    int m_FramesSeen = 0;
    int m_Taken = 0;
    Picture m_Sheet;
};

/// Makes the folder if need be. Throws a `RouteFailure` when the file cannot be written.
void WritePicture(const Picture& picture, const std::string& path);

}  // namespace skarvel
