/*
 * Runs one page of a menu: bus events enter and leave it, and its items are told which of them is
 * selected. `Enter` selects the default item, brings the page into view and hands over control
 * later, through `TakeControl`. `Exit` takes control away and remembers whether the page had it,
 * for `ReenableMenus`. `UpdateValue` and `DoAction` pass on to the selected item without looking
 * at `m_ControlActive`, so the caller must check it.
 */
#include "frontend/menus/menu.h"

#include "core/assets/platform_gate.h"
#include "core/bus/messenger.h"
#include "core/bus/senders.h"
#include "core/save/save_manager.h"
#include "core/sound/sound_request.h"
#include "core/sound/sounds.h"
#include "engine/render/camera.h"
#include "engine/scene/missing.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "frontend/menus/menu_option.h"

namespace skarvel {
namespace {

constexpr float CAMERA_MOVE_SECONDS = 0.5f;

}  // namespace

void Menu::Describe(Schema<Menu>& schema) {
    schema.Field("m_EnterTag", &Menu::m_EnterTag)
        .Field("m_ExitTags", &Menu::m_ExitTags)
        .Field("m_SaveOnExit", &Menu::m_SaveOnExit)
        .Field("m_MoveCam", &Menu::m_MoveCam)
        .Field("m_Tween", &Menu::m_Tween)
        .Field("m_CameraLocation", &Menu::m_CameraLocation)
        .Field("m_MoveableParent", &Menu::m_MoveableParent)
        .Field("m_Items", &Menu::m_Items)
        .Field("m_DefaultIndex", &Menu::m_DefaultIndex)
        .Field("m_Cursor", &Menu::m_Cursor)
        .Field("m_CursorDistance", &Menu::m_CursorDistance)
        .MethodWith("UpdateSelection", &Menu::UpdateSelection)
        .MethodWith("UpdateValue", &Menu::UpdateValue)
        .Method("DoAction", &Menu::DoAction)
        .Method("MenuNavTickSound", &Menu::MenuNavTickSound)
        .Method("MenuNavBackSound", &Menu::MenuNavBackSound);
}

void Menu::OnCreate() {
    // Items further down the tree have not had the chance to switch themselves off yet.
    for (Object* item : m_Items)
        if (const auto gate = item->Get<PlatformActiveOn>(); gate && !gate->m_PlatformSupported())
            item->SetActive(false);
    PlatformActiveOn::RemoveUnsupported(m_Items);
}

void Menu::OnEnable() {
    Listen<"DisableMenus">(this, &Menu::Exit);
    Listen<"ReenableMenus">(this, &Menu::ReenableMenus);
    Listen(this, m_EnterTag, &Menu::Enter);
    for (const HeardEvent& tag : m_ExitTags) Listen(this, tag, &Menu::Exit);
    Listen<"ExitFromLevelSelect">(this, &Menu::ExitFromLevelSelect);
}

void Menu::Enter() {
    m_CurrentSelectionIndex = m_DefaultIndex;
    // Silent, since the player has not moved the selection.
    UpdateSelection(false);
    BringIntoView();
    // Lets the items' senders fire again on this visit.
    for (const Object* item : m_Items)
        if (SendMessage* sender = item->Get<SendMessage>()) sender->SetHasFired(false);
    // With a camera tween, its completion starts `TakeControl` instead, so the page takes no input
    // during the half-second move.
    if (!m_Tween) Start(TakeControl());
}

void Menu::BringIntoView() {
    // The page moves the opposite way to a camera: a location of (3, 2) puts the parent at (-3,
    // -2).
    if (!m_MoveCam) return m_MoveableParent->SetLocalPosition(-m_CameraLocation);
    Camera* view = Found(Camera::Main(), *this, "a main camera to move");
    if (!view) return;
    Object& camera = view->Owner();
    if (!m_Tween) return camera.SetPosition(m_CameraLocation);
    m_CameraMove =
        Animate(camera).Move(m_CameraLocation, CAMERA_MOVE_SECONDS).Easing(Ease::OUT_CUBIC).OnComplete([this] {
            Start(TakeControl());
        });
}

Routine Menu::TakeControl() {
    co_await NextFrame();
    m_ControlActive = true;
}

void Menu::Exit() {
    if (m_SaveOnExit) SaveManager::Save();
    // Stops a `TakeControl` that is still waiting for its frame, which would otherwise give
    // control to a page already left.
    StopAllRoutines();
    // The camera goes on to the page, which another page may move it on from; only the control is not handed over.
    m_CameraMove.OnComplete({});
    // "DisableMenus" reaches pages without control too. They record false, so "ReenableMenus"
    // gives control back only to a page that had it. A second exit in a row also records false.
    m_DeltaControl = std::exchange(m_ControlActive, false);
}

// `m_CurrentSelectionIndex` must lie within the list, as `at` throws otherwise. Unselected items
// are told as well, so that the previous one drops its highlight. The cursor follows the height of
// the selected item and keeps its own fixed distance sideways.
void Menu::UpdateSelection(bool playSound) {
    if (m_Items.empty()) return;
    if (playSound) MenuNavTickSound();
    const Object* selected = m_Items.at(m_CurrentSelectionIndex);
    for (const Object* item : m_Items)
        if (IMenuOption* option = item->Get<IMenuOption>()) option->UpdateSelection(item == selected);
    if (m_Cursor) m_Cursor->SetLocalPosition({m_CursorDistance, selected->LocalPosition().y});
}

void Menu::UpdateValue(bool positive) {
    if (IMenuOption* option = SelectedOption()) option->UpdateValue(positive);
}

void Menu::DoAction() {
    if (IMenuOption* option = SelectedOption()) option->DoAction();
}

// Null for an empty page or an item without an `IMenuOption`; callers then do nothing.
IMenuOption* Menu::SelectedOption() const {
    return m_Items.empty() ? nullptr : m_Items.at(m_CurrentSelectionIndex)->Get<IMenuOption>();
}

void Menu::MenuNavTickSound() {
    RequestSound(sounds::MENU_NAV_TICK);
}

void Menu::MenuNavBackSound() {
    RequestSound(sounds::MENU_NAV_BACK);
}

}  // namespace skarvel
