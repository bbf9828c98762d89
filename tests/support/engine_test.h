#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/component.h"

namespace skarvel {

/// A test on a real engine with an empty save folder. An error in the log that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Quits and starts an empty engine on the same saves.
    void RestartEngine();
    /// Lays a file over `data/`. Write it before anything reads that file or lists its folder.
    void WriteData(const std::string& path, const std::string& contents);
    const std::string& SavePath() const { return m_Settings.saveFolder; }

    /// An instance of a template written in place, name included.
    static Object& Make(const std::string& yaml, Vec2 position = {});

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limitSeconds = 30);

    /// How many lines of the log, without their tags, hold the text.
    int CountLogged(std::string_view text) const;
    /// Whether errors holding the text were logged; those no longer fail the test.
    [[nodiscard]] bool TakeError(std::string_view text);

    std::optional<Engine> m_Engine;

private:
    std::string m_Folder;
    EngineSettings m_Settings;
    std::vector<std::string> m_Lines;
    std::vector<std::string> m_Errors;
};

void PrintTo(Vec2 vector, std::ostream* out);

}  // namespace skarvel
