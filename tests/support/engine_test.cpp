/*
 * Gives each test its own engine, scratch folder and captured log, and moves time on by whole
 * frames, so that a run does not depend on the machine's speed. The log is captured from before
 * the engine starts until after it is gone, so errors at either end count too.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/template.h"

namespace skarvel {
namespace {

namespace fs = std::filesystem;

std::string MakeScratchFolder() {
    std::string path = fs::temp_directory_path() / "skarvel-test-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place, so path holds the real folder
    // afterwards.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    return path;
}

int ToFrames(float seconds) {
    // Rounds, since a product that falls just short of a whole number would lose a frame if it
    // were cut off.
    return static_cast<int>(std::lround(seconds * Clock::FRAMES_PER_SECOND));
}

}  // namespace

EngineTest::EngineTest() : m_Folder(MakeScratchFolder()) {
    m_Settings.saveFolder = m_Folder + "/saves";
    m_Settings.dataOverlay = m_Folder + "/data";
    fs::create_directory(m_Settings.saveFolder);
    fs::create_directory(m_Settings.dataOverlay);
    Log::Redirect([this](LogLevel level, std::string_view line) {
        m_Lines.push_back(Log::WithoutTags(line));
        if (level == LogLevel::ERROR) m_Errors.push_back(m_Lines.back());
    });
    RestartEngine();
}

EngineTest::~EngineTest() {
    // The engine goes first, while its last lines can still be recorded. The redirect is then
    // lifted because it captures this object, and the folder goes last, when nothing uses it.
    m_Engine.reset();
    Log::Redirect({});
    for (const std::string& error : m_Errors) ADD_FAILURE() << "Unexpected error in the log: " << error;
    fs::remove_all(m_Folder);
}

void EngineTest::RestartEngine() {
    // emplace destroys the running engine before it builds the next, so the two never share the
    // save folder.
    m_Engine.emplace(m_Settings);
}

void EngineTest::WriteData(const std::string& path, const std::string& contents) {
    const fs::path file = fs::path(m_Settings.dataOverlay) / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << contents;
}

Object& EngineTest::Make(const std::string& yaml, Vec2 position) {
    return Template::FromText(yaml).Instantiate(position);
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        m_Engine->RunLogic();
        m_Engine->FinishFrame();
    }
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(ToFrames(seconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limitSeconds) {
    // The condition is tested before each frame, so one that already holds costs no frame. It is
    // called once more at the end, and so should not have side effects.
    for (int left = ToFrames(limitSeconds); left > 0 && !condition(); --left) RunFrames();
    return condition();
}

int EngineTest::CountLogged(std::string_view text) const {
    return static_cast<int>(std::ranges::count_if(m_Lines, [text](const auto& line) { return Contains(line, text); }));
}

bool EngineTest::TakeError(std::string_view text) {
    // Removes every matching error, not just the first.
    return std::erase_if(m_Errors, [text](const std::string& line) { return Contains(line, text); }) > 0;
}

void PrintTo(Vec2 vector, std::ostream* out) {
    *out << "(" << vector.x << ", " << vector.y << ")";
}

}  // namespace skarvel
