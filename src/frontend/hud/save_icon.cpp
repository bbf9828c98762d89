/*
 * Shows the image when a save starts and hides it a second after the save completes. Both the
 * hiding and its cancelling go by the owner, so a save that starts within that second keeps the
 * image up.
 */
#include "frontend/hud/save_icon.h"

#include "core/bus/messenger.h"
#include "engine/tween/tweens.h"

namespace skarvel {
namespace {

constexpr float LINGER_SECONDS = 1;

}  // namespace

void SaveIcon::OnEnable() {
    Listen<"SaveStarted">(this, &SaveIcon::SaveStarted);
    Listen<"SaveComplete">(this, &SaveIcon::SaveComplete);
}

void SaveIcon::SaveStarted() {
    if (!m_CanPlayStart) return;
    m_Image->SetEnabled(true);
    Tweens::Kill(Owner());
}

void SaveIcon::SaveComplete() {
    const auto hide = [this] {
        m_CanPlayStart = false;
        if (m_Image) m_Image->SetEnabled(false);
        m_CanPlayStart = true;
    };
    After(LINGER_SECONDS, hide).Target(Owner());
}

}  // namespace skarvel
