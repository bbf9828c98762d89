/*
 * Turns an index into the resolution list of `MiscAssets` into a screen size, when the bus event
 * arrives or when the settings manager calls at start. It also decides which entries the menu may
 * offer.
 */
#include "frontend/settings/standalone_screen.h"

#include "core/assets/misc_assets.h"
#include "core/bus/messenger.h"
#include "engine/render/screen.h"

namespace skarvel {

void StandaloneScreen::SetResolution(int index, const MiscAssets& assets) {
    // `at` checks the bounds, so the index must lie within the list.
    const ResolutionOption& option = assets.m_ResolutionOptions.at(index);
    Screen::SetResolution({option.m_Width, option.m_Height}, index == 0);
}

bool StandaloneScreen::Offers(int index, const MiscAssets& assets, PixelSize room) {
    if (index == 0) return true;
    const ResolutionOption& option = assets.m_ResolutionOptions.at(index);
    return Fits({option.m_Width, option.m_Height}, room);
}

void StandaloneScreen::OnEnable() {
    Listen<"OnResolutionChanged">(this, &StandaloneScreen::OnResolutionChanged);
}

void StandaloneScreen::OnResolutionChanged(int index) {
    SetResolution(index, MiscAssets::Get());
}

bool FittingResolutions::Offers(int choice) const {
    // The room is asked for on each call, so the answer follows the current display.
    return StandaloneScreen::Offers(choice, MiscAssets::Get(), Screen::RoomForWindow());
}

}  // namespace skarvel
