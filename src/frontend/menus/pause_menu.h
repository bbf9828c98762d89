#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace skarvel {

class Image;

/// Pops the pause panel, which is its object, in and out.
class PauseMenu : public Component {
public:
    static void Describe(Schema<PauseMenu>& schema);

    void ShowPauseMenu();
    void HidePauseMenu();

private:
    /// Ends the last showing or hiding, whose final step would otherwise undo the next one.
    void StopTweens();

    Ref<Image> m_BG;
    std::vector<Ref<Image>> m_MenuContents;
};

}  // namespace skarvel
