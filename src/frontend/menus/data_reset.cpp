/*
 * Announces the reset on the bus and leaves the erasing to whoever hears "ResetData". Input is off
 * for the second before the options open, and is switched on again just before "GoToOptions" goes
 * out.
 */
#include "frontend/menus/data_reset.h"

#include "core/bus/messenger.h"
#include "engine/base/log.h"
#include "engine/tween/tweens.h"

namespace skarvel {
namespace {

constexpr float NOTICE_SECONDS = 1;

}  // namespace

void DataReset::OnEnable() {
    Listen<"DoDataReset">(this, &DataReset::DoDataReset);
}

void DataReset::DoDataReset() {
    Log::Info("Resetting data...");
    Messenger<>::Broadcast("ResetData");
    Messenger<bool>::Broadcast("ToggleAllInput", false);
    After(NOTICE_SECONDS, [] {
        Messenger<bool>::Broadcast("ToggleAllInput", true);
        Messenger<>::Broadcast("GoToOptions");
    });
}

}  // namespace skarvel
