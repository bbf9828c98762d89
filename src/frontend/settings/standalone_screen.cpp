#include "frontend/settings/standalone_screen.h"

#include "core/assets/misc_assets.h"
#include "core/bus/messenger.h"
#include "engine/render/screen.h"

namespace skarvel {

void StandaloneScreen::SetResolution(int index, const MiscAssets& assets) {
    const ResolutionOption& option = assets.m_ResolutionOptions.at(index);
    Screen::SetResolution({option.m_Width, option.m_Height}, index == 0);
}

void StandaloneScreen::OnEnable() {
    Listen<"OnResolutionChanged">(this, &StandaloneScreen::OnResolutionChanged);
}

void StandaloneScreen::OnResolutionChanged(int index) {
    SetResolution(index, MiscAssets::Get());
}

}  // namespace skarvel
