#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skarvel {

class ButtonMenuOption;
class Image;

/// Pops the pause panel, which is its object, in and out, and greys out the ways out of the game while the game may
/// not be left.
class PauseMenu : public Component {
public:
    static void Describe(Schema<PauseMenu>& schema);

    void ShowPauseMenu();
    void HidePauseMenu();

private:
    void OnFrame() override { OfferWaysOut(); }
    void OfferWaysOut();
    /// Ends the last showing or hiding, whose final step would otherwise undo the next one.
    void StopTweens();

    Ref<Image> m_BG;
    std::vector<Ref<Image>> m_MenuContents;
    std::vector<Ref<ButtonMenuOption>> m_WaysOut;  ///< The items that leave the game or the room.
};

}  // namespace skarvel
