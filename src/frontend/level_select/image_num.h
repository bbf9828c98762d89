#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace skarvel {

class Image;

/// Draws a number with one image to a digit, with leading zeros. One that does not fit loses its highest digits.
class ImageNum : public Component {
public:
    static void Describe(Schema<ImageNum>& schema);

    void SetValue(int number);
    void SetOver(bool usesSecondSet);

private:
    void Redraw();

    int value = 0;
    bool over = false;
    std::vector<Ref<Image>> digits;  ///< The most significant first.
    std::vector<Sprite> numbers;
    std::vector<Sprite> numbersOver;
};

}  // namespace skarvel
