/*
 * Fills the digit images from the last to the first, taking the lowest decimal digit each time.
 */
#include "frontend/level_select/image_num.h"

#include <ranges>

#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace skarvel {

void ImageNum::Describe(Schema<ImageNum>& schema) {
    schema.Field("digits", &ImageNum::digits)
        .Field("numbers", &ImageNum::numbers)
        .Field("numbersOver", &ImageNum::numbersOver)
        .MethodWith("SetValue", &ImageNum::SetValue)
        .MethodWith("SetOver", &ImageNum::SetOver);
}

void ImageNum::SetValue(int number) {
    value = number;
    Redraw();
}

void ImageNum::SetOver(bool usesSecondSet) {
    over = usesSecondSet;
    Redraw();
}

void ImageNum::Redraw() {
    int rest = value;
    for (Image* digit : std::views::reverse(digits)) {
        // 42 on three images gives 2, 4 and 0, read as 042. `at` throws when the set lacks the
        // digit's sprite.
        digit->sprite = (over ? numbersOver : numbers).at(rest % 10);
        rest /= 10;
    }
}

}  // namespace skarvel
