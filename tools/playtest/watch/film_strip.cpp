/*
 * Collects every so many frames, shrunk, into a grid on one sheet, and writes the sheet once the
 * last cell is filled. The sheet is laid out when the first frame arrives, because only then is
 * the frame size known. Writing a picture to disk is shared with the step that takes single shots.
 */
#include "watch/film_strip.h"

#include <filesystem>

#include "engine/render/graphics.h"
#include "script/route.h"

namespace skarvel {
namespace {

constexpr int SHRINK = 3;
constexpr int COLUMNS = 4;
constexpr int GAP_PIXELS = 2;
constexpr Pixel GAP_COLOR{Pixel::FULL, Pixel::FULL, Pixel::FULL, Pixel::FULL};

}  // namespace

FilmStrip::FilmStrip(std::string path, int count, int framesApart)
    : m_Path(std::move(path)), m_Count(count), m_FramesApart(framesApart) {}

void FilmStrip::NoteFrame() {
    // With `m_FramesApart` 3, frames 0, 3 and 6 are taken. It must not be 0.
    if (IsFinished() || m_FramesSeen++ % m_FramesApart != 0) return;
    Paste(Graphics::CaptureFrame());
    if (IsFinished()) WritePicture(m_Sheet, m_Path);
}

void FilmStrip::Paste(const Picture& frame) {
    const PixelSize small{frame.size.width / SHRINK, frame.size.height / SHRINK};
    const PixelSize pitch{small.width + GAP_PIXELS, small.height + GAP_PIXELS};
    if (m_Sheet.IsEmpty()) {
        // Rows are rounded up: 6 frames need (6 + 3) / 4 = 2 rows of 4 columns.
        m_Sheet.size = {pitch.width * std::min(m_Count, COLUMNS), pitch.height * ((m_Count + COLUMNS - 1) / COLUMNS)};
        m_Sheet.pixels.assign(m_Sheet.size.width * m_Sheet.size.height, GAP_COLOR);
    }
    const int left = pitch.width * (m_Taken % COLUMNS);
    const int top = pitch.height * (m_Taken / COLUMNS);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            // The 1 picks the middle pixel of each 3 by 3 block.
            m_Sheet.pixels.at((top + y) * m_Sheet.size.width + left + x) = frame.At(x * SHRINK + 1, y * SHRINK + 1);
        }
    }
    ++m_Taken;
}

void WritePicture(const Picture& picture, const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (!picture.SavePng(path)) throw RouteFailure("cannot write " + path);
}

}  // namespace skarvel
