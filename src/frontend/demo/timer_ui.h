#pragma once

#include <limits>
#include <string>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace skarvel {

class Image;
class Text;

/// In the show-floor demo: ends a visitor's turn after some minutes, and an abandoned game after some seconds. One
/// lives from the start of a game until the title; in any other build it removes itself.
class TimerUI : public Component {
public:
    static void Describe(Schema<TimerUI>& schema);
    static Ref<TimerUI> Instance();

    // These do nothing while there is no timer.
    static void StartTimer();
    static void StopTimer();
    static void ResetIdle();

    void StopRoutine();

private:
    void OnCreate() override;
    void OnFrame() override;
    void StartCounting();
    Routine Count();
    void Tick();
    void Warn(const std::string& words, int remainingSeconds, const std::string& shown);
    void Finish(const char* logLine, const Event& event);
    void NoticeActivity();
    void RestartIdleCount() { idleStart = seconds; }
    void MoveShroud();

    Ref<Text> m_Text;
    Ref<Image> shroud;
    int idleSeconds = 30;
    int demoMinutes = 10;
    int idleWarningSeconds = 15;
    int demoWarningSeconds = 60;
    float shroudSpeed = 1;  ///< The share of the shroud's full darkness that one frame adds.
    Event idleComplete;
    Event demoComplete;

    bool running = false;
    RoutineId routine = RoutineId::NONE;
    int seconds = 0;
    int minutes = 0;
    int idleStart = 0;  ///< `seconds` at the player's last sign of life.
    int idleRemaining = std::numeric_limits<int>::max();
    int demoRemaining = std::numeric_limits<int>::max();
    bool idleShroud = false;
    Color shroudCol;
    float shroudStep = 0;
};

}  // namespace skarvel
