/*
 * Runs the title's main menu, where a keyboard or gamepad and the pointer share one selection,
 * m_CurrentSelectionIndex. RunMainMenu handles the axis and the keys, while the pointer handlers
 * find the button under the pointer. Both ways of pressing end in PressSelectedButton, which sends
 * the button's message and clears m_ControlActive, so that the pointer handlers do nothing from
 * then on. Each change of selection goes through UpdateSelection, which recolours the labels and
 * places the cursor.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/bus/senders.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/scene/missing.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "frontend/menus/selection_blink.h"
#include "frontend/services/qzsdk_proxy.h"
#include "frontend/title/title_screen.h"

namespace skarvel {
namespace {

// The gap between these two makes one push move the selection once: a push counts beyond 0.8, and
// only a return below 0.01 allows the next. A stick wobbling between 0.7 and 0.9 moves a single
// step.
constexpr float AXIS_PUSHED = 0.8f;
constexpr float AXIS_AT_REST = 0.01f;

}  // namespace

void TitleScreen::RunMainMenu() {
    for (const Ref<FadeInUI>& fadeIn : fadeIns) fadeIn->activated = true;
    FollowVerticalAxis();
    // A gamepad's Start is also its "Escape", but nobody presses it to quit.
    const bool start = Input::Pressed("Start");
    if (start || Input::Pressed("Action")) PressSelectedButton();
    if (!start && Input::Pressed("Escape") && !QZSDKProxy::SDKQuit()) Application::Quit();
}

void TitleScreen::FollowVerticalAxis() {
    const float axis = Input::Axis("Vertical");
    if (std::abs(axis) < AXIS_AT_REST) m_AxisUsed = false;
    if (m_AxisUsed || std::abs(axis) <= AXIS_PUSHED || m_Buttons.empty()) return;

    m_AxisUsed = true;
    const int count = std::ssize(m_Buttons);
    // A negative axis goes forward through the list. The other way adds count - 1 instead of
    // subtracting 1, as the remainder of a negative number would be negative: with 4 buttons, 0
    // becomes (0 + 3) % 4 = 3, and forward from 3 gives 0.
    m_CurrentSelectionIndex = (m_CurrentSelectionIndex + (axis < 0 ? 1 : count - 1)) % count;
    UpdateSelection(true);
}

void TitleScreen::PressSelectedButton() {
    if (m_Buttons.empty()) return;
    m_ControlActive = false;
    RequestSound(sounds::MENU_NAV_SELECT);
    if (SendMessage* message = MessageOf(*m_Buttons[m_CurrentSelectionIndex])) message->BroadcastEvent();
}

void TitleScreen::SelectPointedButton() {
    if (!m_ControlActive) return;
    for (int index = 0; index < std::ssize(m_Buttons); ++index) {
        const Button* button = m_Buttons[index]->Get<Button>();
        if (!button || !button->IsPointedAt()) continue;
        // The old index is compared as the new one is stored, so a pointer resting on a button
        // does not repeat the tick.
        if (std::exchange(m_CurrentSelectionIndex, index) != index) UpdateSelection(true);
        return;
    }
}

void TitleScreen::PressPointedButton() {
    SelectPointedButton();
    if (m_ControlActive) PressSelectedButton();
}

namespace {

// Where a text's first letter begins, in the text's own space; the middle of its box when it has none.
float FirstInkX(Text& text) {
    // The largest float stands for "no visible glyph yet"; if it is still there after the loop,
    // the box's centre is used.
    float left = std::numeric_limits<float>::max();
    for (const Glyph& glyph : text.Glyphs())
        if (glyph.IsVisible())
            for (const Vec2 corner : glyph.corners) left = std::min(left, corner.x);
    return left == std::numeric_limits<float>::max() ? text.Box().Center().x : left;
}

}  // namespace

void TitleScreen::UpdateSelection(bool play_sound) {
    if (m_Buttons.empty()) return;
    if (play_sound) RequestSound(sounds::MENU_NAV_TICK);
    if (!m_Cursor) return;

    const Ref<Object> selected = m_Buttons[m_CurrentSelectionIndex];
    // This place holds only if the selected button has no label; otherwise the loop below sets a
    // better one.
    m_Cursor->SetLocalPosition(selected->LocalPosition() - Vec2{m_CursorDist, 0});
    for (const Ref<Object>& button : m_Buttons) {
        Text* label =
            Found(button->GetAtOrBelow<Text>(), *this, fmt::format("a label on the button {}", button->Name()));
        if (!label) continue;
        label->color = button == selected ? m_ActiveColor : m_InactiveColor;
        if (button != selected) continue;
        // The cursor stands beside the first letter, however short the label: the labels are centred.
        const Vec2 place = selected->LocalPosition() + label->Owner().LocalPosition();
        // The ink's offset is in the label's own space and must be scaled before it is added: with
        // place.x 100, ink at -40, scale 0.5 and m_CursorDist 10, the cursor stands at 100 - 20 -
        // 10 = 70.
        m_Cursor->SetLocalPosition(
            {place.x + FirstInkX(*label) * label->Owner().LocalScale().x - m_CursorDist, place.y});
        BlinkSelection(*this, label->Owner());
    }
}

}  // namespace skarvel
