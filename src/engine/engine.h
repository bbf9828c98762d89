#pragma once

#include <cstdint>
#include <string>

namespace skarvel {

struct EngineSettings {
    std::uint64_t seed = 0;
    std::string saveFolder;
    std::string dataOverlay;  ///< A folder laid over `data/`, or empty.
};

/// One run of the engine. There is one at a time, and nothing of it is left when it ends.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);
    Engine(const Engine&) = delete;
    ~Engine();

    /// A frame is these three in turn. A slow machine, or a test, leaves out the drawing.
    void RunLogic();
    void Draw();
    void FinishFrame();

    /// Tells the game that the system has paused or resumed it.
    void SetSystemPaused(bool paused);

private:
    void RunStep();
};

/// Makes the engine's own components known to data.
void AddEngineComponents();

}  // namespace skarvel
