/*
 * Shows debug lines with a pool of labels under a canvas made on first use. Print takes the next
 * label, and BeginFrame blanks them all and starts again from the first.
 */
#include "engine/ui/debug_overlay.h"

#include "engine/render/screen.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"

namespace skarvel {
namespace {

constexpr Color MAGENTA{1, 0, 1};
constexpr int HALF_LINES_PER_SCREEN = 45;

struct Labels {
    Ref<Canvas> canvas;
    int used = 0;
};

Text& TakeLabel(Labels& labels) {
    if (!labels.canvas) {
        Object& root = Object::Create("DebugOverlay");
        root.Add<CanvasScaler>();
        // Assigning the whole struct also sets the used count back to zero, to match a new root
        // without labels.
        labels = {&root.Add<Canvas>()};
    }
    Object& root = labels.canvas->Owner();
    // A label is created only when all existing ones are taken.
    if (labels.used == root.ChildCount()) Object::Create("label", &root).Add<Text>();
    return *root.Child(labels.used++).Get<Text>();
}

}  // namespace

void DebugOverlay::Print(std::string_view line, Align side) {
    Labels& labels = PerRun<Labels>();
    Text& label = TakeLabel(labels);
    const Vec2 area = labels.canvas->Area();
    label.text = line;
    label.color = MAGENTA;
    const int heightInPixels = Screen::Height() * 2 / HALF_LINES_PER_SCREEN;
    // Converts pixels to canvas units: at a height of 1080 a line is 48 pixels, which on an area
    // 216 units high makes 9.6.
    label.size = heightInPixels * area.y / Screen::Height();
    label.align = side;
    label.verticalAlign = VerticalAlign::TOP;
    label.sortingLayer = sorting::TOP;
    label.SetPosition(Vec2{static_cast<int>(side) - 1.0f, 1} * area / 2);
}

void DebugOverlay::BeginFrame() {
    Labels& labels = PerRun<Labels>();
    if (!labels.canvas) return;
    for (Text* label : labels.canvas->Owner().GetAllAtOrBelow<Text>()) label->text.clear();
    labels.used = 0;
}

}  // namespace skarvel
