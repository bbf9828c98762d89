#pragma once

#include <optional>

#include "engine/ui/image.h"

namespace skarvel {

class Level;

/// Hides all that lies outside the current room behind four borders, and blacks the view out while it changes room.
/// The first one made lives for the whole run.
class LevelFrame : public Component {
public:
    static constexpr float FADE_SPEED = 0.25f;  ///< Seconds.

    static void Describe(Schema<LevelFrame>& schema);

    /// Null until the game has first been entered.
    static Ref<LevelFrame> Instance();

    void SetHide(bool hide);
    /// Frames the room; `fast` also lifts the black-out at once.
    void SetLevel(Level& room, bool fast);

    /// A fade to 1 starts from clear, any other from black.
    void Fade(float fadeTarget, float seconds);
    void FadeOut();
    void FadeIn() { Fade(0, FADE_SPEED); }
    void UpdateBlackout();
    /// The bounds of the room being framed, while the frame shows.
    std::optional<Rect> FramedRoom() const;

    bool centerTracking = false;  ///< The black-out follows the camera.

private:
    void OnCreate() override;
    void OnLateFrame() override;

    void FinishFade(float fadeTarget);

    Ref<Image> top, bottom, left, right;
    Ref<Image> blackOut;
    float size = 100;  ///< Of two opposite borders together.

    Ref<Level> level;
    Rect innerBounds;
    Rect outerBounds;
    bool fading = false;
    float fadeCurrent = 0;
    bool hiding = false;
    bool fallingPlayer = false;  ///< The hero was slowed in mid-air by the last fade to black.
};

}  // namespace skarvel
