#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace skarvel {

class DataNode;

/// A file of `data/rumble/`: a list of `[amplitude, seconds]` that are played one after another.
struct RumblePattern {
    std::string name;
    std::vector<Vec2> beats;
};
void ReadValue(const DataNode& node, RumblePattern& pattern);

/// Plays the bus's rumble requests on the gamepad, more on the side of the screen that they come from.
class Vibration : public Component {
public:
    struct VibrationObject {
        float m_SourceX = 0;
        float m_MaxAmplitude = 0;
        float m_Duration = 0;
    };

    static void Describe(Schema<Vibration>& schema);

private:
    /// Something that the motors do between two moments of real time.
    struct Pulse {
        float left;
        float right;
        double start;
        double end;
    };

    void OnEnable() override;
    void OnDisable() override { StopVibration(); }
    void OnLateFrame() override;

    void Vibrate(VibrationObject request);
    void VibrateParams(float sourceX, float amplitude, float seconds);
    void Vibrate1(float amplitude) { m_Hum = amplitude; }
    void PlayVibFile(std::string name);
    void StopVibration();
    void DriveMotors(float left, float right);

    float m_ScreenMinMax = 200;  ///< A source this far to one side of the camera is felt on that side alone.
    std::vector<RumblePattern> m_VibFiles;

    std::vector<Pulse> m_Pulses;
    float m_Hum = 0;
    bool m_MotorsRun = false;
};

using VibrationObject = Vibration::VibrationObject;

}  // namespace skarvel
