#pragma once

#include <string>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace skarvel {

class Button;

/// Signs in or out of the achievement service. It hides itself at first, and shows only where data brings it back.
class GooglePlayButton : public Component {
public:
    static void Describe(Schema<GooglePlayButton>& schema);

    void OnClick();

private:
    void OnFirstFrame() override { Owner().SetActive(false); }
    void OnFrame() override;

    Ref<Button> button;
    Sprite up;        ///< While signed in.
    Sprite disabled;  ///< While signed out.
};

/// Opens the maker's page of games, whose address is in `data/settings/maker.yaml`. Without one it is hidden.
class GoToQuorvex : public Component {
public:
    static void Describe(Schema<GoToQuorvex>& schema);

    void OnClick();

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    Sprite quorvex;
    Sprite quorvexPressed;
    Ref<Button> button;
    std::string m_Address;
};

}  // namespace skarvel
