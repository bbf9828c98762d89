#pragma once

#include "engine/ui/image.h"

namespace skarvel {

/// Hides an image until it is told to fade it in.
class FadeInUI : public Component {
public:
    static void Describe(Schema<FadeInUI>& schema);

    bool activated = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    Ref<Image> image;
    float delay = 1;  ///< How long the fade takes, in seconds.
    Color col;
};

}  // namespace skarvel
